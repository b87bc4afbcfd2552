/*
 * Splits piles into runs of one colour and finds an order in which they can leave. For the order,
 * each cell gets a queue of its runs, and a random takeable one is removed until none is left to
 * take. What still holds a run back is worked out anew from those queues and the level, so no
 * separate state of glass, keys or chains has to be kept in step.
 */
#include "levels/runs.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "game/levels/board_geometry.h"
#include "game/levels/glass_shapes.h"

namespace tuppence::level_tools {
namespace {

bool Covers(const PanelData& panel, int cell) {
  return std::ranges::count(CoveredCells(panel.cell, panel.shape), cell) > 0;
}

class Clearing {
 public:
  Clearing(const LevelData& level, const std::vector<Run>& runs, Blockers blockers)
      : level_(level), blockers_(blockers) {
    for (const Run& run : runs) {
      // The front of the queue leaves first. Pile runs A, B from the bottom up and tunnel runs C,
      // D give B, A, C, D.
      run.inTunnel ? left_[run.cell].push_back(run) : left_[run.cell].push_front(run);
    }
  }

  std::vector<int> TakeableCells() const {
    std::vector<int> cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (left_[cell].empty()) continue;
      const Run& run = left_[cell].front();
      const std::optional<CoinRef> partner = PartnerOf(run);
      // A tunnel run at the front means that the pile above it is gone, so nothing can hold it. Of
      // a roped pair both cells are listed, and either choice takes both runs.
      if (run.inTunnel || (IsFree(run.top()) && (!partner || IsFree(*partner)))) cells.push_back(cell);
    }
    return cells;
  }

  void Take(int cell, std::vector<Run>& order) {
    // Looked up before the first Pop, which removes the run that the search starts from.
    const std::optional<CoinRef> partner = PartnerOf(left_[cell].front());
    Pop(cell, order);
    if (partner) Pop(partner->cell, order);
  }

 private:
  void Pop(int cell, std::vector<Run>& order) {
    order.push_back(left_[cell].front());
    left_[cell].pop_front();
  }

  int HeightOf(int cell) const {
    // Tunnel runs count positions in their queue, not on the pile, so a cell with nothing else
    // left has height 0.
    return left_[cell].empty() || left_[cell].front().inTunnel ? 0 : left_[cell].front().end();
  }
  bool IsOnBoard(CoinRef coin) const { return coin.position < HeightOf(coin.cell); }

  std::optional<CoinRef> PartnerOf(const Run& run) const {
    if (run.inTunnel) return std::nullopt;
    for (const auto& [first, second] : level_.connections) {
      if (first == run.top()) return second;
      if (second == run.top()) return first;
    }
    return std::nullopt;
  }

  bool IsFree(CoinRef coin) const {
    // Ropes, locks and blockers are checked on a run's top coin, which must also be the top of
    // what is left of its pile.
    return coin.position + 1 == HeightOf(coin.cell) && !IsBlocked(coin) && !IsUnderGlass(coin) &&
           !IsHeld(coin);
  }

  bool IsBlocked(CoinRef coin) const {
    const CoinType type = level_.piles[coin.cell].coins[coin.position].type;
    return blockers_ == Blockers::Stay &&
           (type == CoinType::Ice || type == CoinType::Shutter || type == CoinType::ShutterAlt);
  }

  bool IsUnderGlass(CoinRef coin) const {
    return std::ranges::any_of(level_.glassPanels, [&](const PanelData& panel) {
      // A panel at height 5 covers positions 0 to 4. It is whole as long as some cell under it
      // still has a coin at position 5, the same rule as in Position::UpdateGlass.
      return panel.height > coin.position && Covers(panel, coin.cell) &&
             std::ranges::any_of(CoveredCells(panel.cell, panel.shape), [&](int cell) {
               return IsOnBoard({cell, panel.height});
             });
    });
  }

  bool IsHeld(CoinRef coin) const {
    const auto isOnBoard = [this](CoinRef other) { return IsOnBoard(other); };
    for (const auto& [key, padlock] : level_.keyLocks) {
      if (padlock == coin && isOnBoard(key)) return true;
    }
    return std::ranges::any_of(level_.chains, [&](const std::vector<CoinRef>& chain) {
      // The first coin is the anchor and waits for all the others, so the search skips it;
      // otherwise it would hold itself for ever.
      return chain.front() == coin && std::any_of(chain.begin() + 1, chain.end(), isOnBoard);
    });
  }

  const LevelData& level_;
  Blockers blockers_;
  std::array<std::deque<Run>, kCellCount> left_;  // each in the order of leaving
};

}  // namespace

std::vector<Run> RunsOf(const LevelData& level, int cell) {
  const std::vector<CoinData>& coins = level.piles[cell].coins;
  std::vector<Run> runs;
  for (int i = 0; i < std::ssize(coins); ++i) {
    // Starts at length 0 because the next line counts this coin too. Colour alone splits runs: a
    // change of type within one colour does not.
    if (i == 0 || coins[i].color != coins[i - 1].color) runs.push_back({cell, i, 0});
    ++runs.back().length;
  }
  return runs;
}

int GlassHeight(const LevelData& level, int cell) {
  int height = 0;
  for (const PanelData& panel : level.glassPanels) {
    if (Covers(panel, cell)) height = std::max(height, panel.height);
  }
  return height;
}

std::vector<Run> ClearingOrder(const LevelData& level, const std::vector<Run>& runs, Blockers blockers,
                               Dice& dice) {
  Clearing clearing(level, runs, blockers);
  std::vector<Run> order;
  // The cells are listed again after each take, since a run that leaves can free others. An order
  // shorter than `runs` means that the board got stuck.
  for (auto cells = clearing.TakeableCells(); !cells.empty(); cells = clearing.TakeableCells()) {
    clearing.Take(dice.Pick(cells), order);
  }
  return order;
}

}  // namespace tuppence::level_tools
