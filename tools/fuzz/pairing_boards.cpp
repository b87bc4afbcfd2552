#include "fuzz/pairing_boards.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/levels/board_geometry.h"
#include "game/levels/glass_shapes.h"
#include "game/levels/level_reader.h"
#include "game/levels/level_writer.h"

namespace tuppence::fuzz {
namespace {

constexpr const char* kObstacleNames[] = {"hidden",  "rope",   "glass", "ice",   "tunnel",
                                          "shutter", "hammer", "key",   "chain", "tnt"};
constexpr const char* kBoosterNames[] = {"extra holder", "double holder", "coin picker"};
constexpr const char* kPopupNames[] = {"pause", "shop", "result", "keep playing", "out of lives"};

constexpr int kLongestRun = 5;
constexpr int kMostAttempts = 100;

// The board under construction, and which coins the obstacles have taken already.
class Builder {
 public:
  explicit Builder(Dice& dice) : dice_(dice) { level_.piles.resize(kCellCount); }

  void Deal() {
    // Two colours can always be won; more, and the holders can overflow.
    const int boxes = dice_.Between(2, 3);
    const int colors = dice_.Between(2, boxes);
    std::vector<CoinColor> palette;
    for (int color = 0; color < kCoinColorCount; ++color) palette.push_back(static_cast<CoinColor>(color));
    dice_.Shuffle(palette);
    std::map<CoinColor, int> coins;
    for (int box = 0; box < boxes; ++box) {
      level_.objectives.push_back(palette[box < colors ? box : dice_.Below(colors)]);
      coins[level_.objectives.back()] += kBoxCapacity;
    }
    // In runs, so that taps take several coins at once.
    std::vector<std::vector<CoinColor>> runs;
    for (auto& [color, left] : coins) {
      while (left > 0) {
        const int length = std::min(dice_.Between(1, kLongestRun), left);
        runs.emplace_back(length, color);
        left -= length;
      }
    }
    dice_.Shuffle(runs);

    std::vector<int> cells(kCellCount);
    for (int cell = 0; cell < kCellCount; ++cell) cells[cell] = cell;
    dice_.Shuffle(cells);
    cells_.assign(cells.begin(), cells.begin() + dice_.Between(6, 10));
    for (const auto& run : runs) {
      auto& pile = level_.piles[dice_.Pick(cells_)].coins;
      for (const CoinColor color : run) pile.push_back({.color = color});
    }
    std::erase_if(cells_, [this](int cell) { return level_.piles[cell].coins.empty(); });
  }

  void Add(Obstacle obstacle) {
    switch (obstacle) {
      case Obstacle::Hidden:
        return Type(CoinType::Hidden, false);
      case Obstacle::Ice:
        return Type(CoinType::Ice, true);
      case Obstacle::Shutter:
        return Type(dice_.Percent(50) ? CoinType::Shutter : CoinType::ShutterAlt, true);
      case Obstacle::Tnt:
        Type(CoinType::Tnt, dice_.Percent(70));
        return level_.tnt.push_back(dice_.Between(3, 12));
      case Obstacle::Tunnel:
        return Tunnel();
      case Obstacle::Hammer:
        for (int hammers = dice_.Between(1, 2); hammers > 0; --hammers) Pile(AnyCoin()).hasHammer = true;
        return;
      case Obstacle::Rope:
        return level_.connections.push_back(LinkedPair());
      case Obstacle::Key:
        return level_.keyLocks.push_back(LinkedPair());
      case Obstacle::Chain: {
        std::vector<CoinRef> chain{FreeCoin()};
        for (int chained = dice_.Between(1, 2); chained > 0; --chained)
          chain.push_back(FreeCoin(chain[0].cell));
        return level_.chains.push_back(chain);
      }
      case Obstacle::Glass:
        return Glass();
    }
  }

  LevelData level() const { return level_; }

 private:
  CoinData& Pile(CoinRef coin) { return level_.piles[coin.cell].coins[coin.position]; }

  CoinRef AnyCoin() {
    const int cell = dice_.Pick(cells_);
    return {cell, dice_.Below(static_cast<int>(level_.piles[cell].coins.size()))};
  }

  // One that no link holds yet, in another pile than `besides`; often one that another obstacle holds.
  CoinRef FreeCoin(int besides = -1) {
    for (;;) {
      CoinRef coin = AnyCoin();
      if (!typed_.empty() && dice_.Percent(50)) {
        coin.cell = *std::next(typed_.begin(), dice_.Below(static_cast<int>(typed_.size())));
        coin.position = dice_.Below(static_cast<int>(level_.piles[coin.cell].coins.size()));
      }
      if (coin.cell != besides && linked_.insert(coin).second) return coin;
    }
  }

  CoinPair LinkedPair() {
    const CoinRef first = FreeCoin();
    return {first, FreeCoin(first.cell)};
  }

  // A stretch of one pile, on top or below it; each kind of coin keeps to a pile of its own.
  void Type(CoinType type, bool onTop) {
    const auto free = std::ranges::find_if(cells_, [this](int cell) { return !typed_.contains(cell); });
    const int cell = free == cells_.end() ? cells_.front() : *free;
    typed_.insert(cell);
    auto& coins = level_.piles[cell].coins;
    const int size = static_cast<int>(coins.size());
    const int top = onTop || size < 2 ? size - 1 : dice_.Below(size - 1);
    const int bottom = std::max(0, top - dice_.Below(kLongestRun));
    for (int i = bottom; i <= top; ++i) coins[i].type = type;
  }

  void Tunnel() {
    const int cell = dice_.Pick(cells_);
    for (int runs = dice_.Between(1, 3); runs > 0; --runs) {
      // Coins move from the pile of another cell into the queue, so that the boxes still add up.
      const int donor = dice_.Pick(cells_);
      auto& coins = level_.piles[donor].coins;
      if (coins.size() < 2 || coins.back().type != CoinType::Normal) continue;
      level_.piles[cell].tunnel.push_back(coins.back().color);
      coins.pop_back();
    }
  }

  void Glass() {
    const int cell = dice_.Pick(cells_);
    std::vector<int> shapes;
    for (int shape = 0; shape < kGlassShapeCount; ++shape) {
      if (GlassFits(cell, shape)) shapes.push_back(shape);
    }
    const int height = dice_.Between(1, std::max(1, static_cast<int>(level_.piles[cell].coins.size()) - 1));
    level_.glassPanels.push_back({.cell = cell,
                                  .height = height,
                                  .shape = dice_.Pick(shapes),
                                  .material = dice_.Below(kGlassMaterialCount)});
  }

  Dice& dice_;
  LevelData level_;
  std::vector<int> cells_;  // those with coins
  std::set<int> typed_;
  std::set<CoinRef> linked_;
};

int Rank(Obstacle obstacle) {
  if (obstacle == Obstacle::Tunnel) return 0;
  const bool links = obstacle == Obstacle::Rope || obstacle == Obstacle::Key || obstacle == Obstacle::Chain;
  return links ? 2 : 1;
}

}  // namespace

std::string Pairing::name() const {
  const std::string first = kObstacleNames[static_cast<int>(obstacle)];
  if (other) return fmt::format("{} and {}", first, kObstacleNames[static_cast<int>(*other)]);
  if (booster) return fmt::format("{} and the {}", first, kBoosterNames[static_cast<int>(*booster)]);
  return fmt::format("{} and the {} popup", first, kPopupNames[static_cast<int>(popup.value())]);
}

std::vector<Pairing> AllPairings() {
  std::vector<Pairing> pairings;
  for (int a = 0; a < kObstacleCount; ++a) {
    const auto obstacle = static_cast<Obstacle>(a);
    for (int b = a + 1; b < kObstacleCount; ++b) pairings.push_back({obstacle, static_cast<Obstacle>(b)});
    for (int type = 0; type < kBoosterTypeCount; ++type)
      pairings.push_back({.obstacle = obstacle, .booster = static_cast<BoosterType>(type)});
    for (int popup = 0; popup < kPlayPopupCount; ++popup)
      pairings.push_back({.obstacle = obstacle, .popup = static_cast<PlayPopup>(popup)});
  }
  return pairings;
}

// Through the level file, so that the board is one that the game would accept from a file.
LevelData MakeBoard(const Pairing& pairing, Dice& dice) {
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    Builder builder(dice);
    builder.Deal();
    // A tunnel takes coins from piles, so it comes before the links that name coins by their place; the links
    // come last, so that they can fall on coins that the others hold.
    std::vector<Obstacle> obstacles{pairing.obstacle};
    if (pairing.other) obstacles.push_back(*pairing.other);
    std::ranges::stable_sort(obstacles, {}, Rank);
    for (const Obstacle obstacle : obstacles) builder.Add(obstacle);
    try {
      return ReadLevel(WriteLevel(builder.level()));
    } catch (const LevelError&) {
      continue;  // such as more hammer runs than holders
    }
  }
  throw std::runtime_error("no board can be made for " + pairing.name());
}

}  // namespace tuppence::fuzz
