/*
 * Turns a level's JSON into checked LevelData. Text is parsed first, then a Reader goes through
 * the keys, starting with the piles because hammers, fuses, pairs and chains are checked against
 * the coins there. Problems are reported through LevelError or the value's Refuse. Playable
 * strictness adds checks on whether the level can be played, while malformed references are
 * refused either way.
 */
#include "game/levels/level_reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "game/levels/board_geometry.h"
#include "game/levels/glass_shapes.h"
#include "game/levels/hammer_runs.h"
#include "game/levels/level_rules.h"
#include "game/levels/level_value.h"

namespace tuppence {
namespace {

constexpr int kEmptyPlace = -1;

using Values = std::vector<LevelValue>;

bool IsEmptyPlace(const LevelValue& value) { return value.AsInt() == kEmptyPlace; }
int ReadCell(const LevelValue& value) { return value.AsIntIn(0, kCellCount - 1, "cell"); }

CoinColor ReadColor(const LevelValue& value) {
  return static_cast<CoinColor>(value.AsIntIn(0, kCoinColorCount - 1, "colour"));
}

// An empty place in the type row means a normal coin.
CoinType ReadType(const LevelValue& value) {
  if (IsEmptyPlace(value)) return CoinType::Normal;
  return static_cast<CoinType>(value.AsIntIn(0, kCoinTypeCount - 1, "coin type"));
}

// The rows of a per-cell key: either none at all or at least `needed`.
Values ReadRows(const LevelValue& value, std::size_t needed) {
  Values rows = value.AsList();
  if (rows.size() > kCellCount) {
    value.Refuse(fmt::format("{} rows, but the board has {} cells", rows.size(), kCellCount));
  }
  if (!rows.empty() && rows.size() < needed) {
    value.Refuse(fmt::format("{} rows, but {} are needed", rows.size(), needed));
  }
  return rows;
}

// The index is within range because ReadRows has made sure that there are no rows or enough of
// them.
Values RowAt(const Values& rows, std::size_t cell) { return rows.empty() ? Values{} : rows[cell].AsList(); }

// Empty places are dropped and the coins above move down, so positions elsewhere in the file count
// real coins only. Colours 2, -1, 3 with types 0, 1, 2 give a normal Red at position 0 and an icy
// Yellow at position 1. The type is looked up by the place in the file, before the move.
std::vector<CoinData> ReadCoins(const Values& colors, const Values& types) {
  std::vector<CoinData> coins;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const CoinType type = i < types.size() ? ReadType(types[i]) : CoinType::Normal;
    if (!IsEmptyPlace(colors[i])) coins.push_back({ReadColor(colors[i]), type});
  }
  // Cuts from the top; references to the coins lost here no longer name a coin.
  if (coins.size() > kCellCapacity) coins.resize(kCellCapacity);
  return coins;
}

std::vector<CoinColor> ReadColors(const Values& values) {
  std::vector<CoinColor> colors;
  for (const LevelValue& value : values) colors.push_back(ReadColor(value));
  return colors;
}

// Counts groups of adjacent TNT coins from the bottom up: Tnt, Tnt, Normal, Tnt makes 2.
int CountTntRuns(const PileData& pile) {
  int runs = 0;
  CoinType below = CoinType::Normal;
  for (const CoinData& coin : pile.coins) {
    if (coin.type == CoinType::Tnt && below != CoinType::Tnt) ++runs;
    below = coin.type;
  }
  return runs;
}

class Reader {
 public:
  Reader(const nlohmann::json& json, Strictness strictness)
      : json_(json), mustBePlayable_(strictness == Strictness::Playable) {}

  // Callable only on a temporary, since it moves the finished level out and leaves the reader
  // spent.
  LevelData Read() && {
    ReadPiles();
    ReadObjectives();
    ReadHammers();
    ReadFuses();
    for (const LevelValue& entry : Key("connections").AsList()) level_.connections.push_back(ReadPair(entry));
    for (const LevelValue& entry : Key("chains").AsList()) level_.chains.push_back(ReadChain(entry));
    for (const LevelValue& entry : Key("keyLock").AsList()) level_.keyLocks.push_back(ReadPair(entry));
    for (const LevelValue& row : Key("glassPanel").AsList()) ReadPanel(row);
    // Needs all the chains, so it cannot run while they are being read.
    if (mustBePlayable_) RefuseChainLoop();
    if (const LevelValue hard = Key("hard"); hard.isPresent()) level_.hard = hard.AsInt() == 1;
    if (const LevelValue id = Key("levelId"); id.isPresent()) level_.levelId = id.AsInt();
    return std::move(level_);
  }

 private:
  LevelValue Key(std::string_view key) const { return {json_, key}; }

  void ReadPiles() {
    // The board may have fewer rows than there are cells; the resize below gives the remaining
    // cells empty piles.
    const Values board = ReadRows(Key("board").Required(), 0);
    const Values types = ReadRows(Key("coinType"), board.size());
    const Values tunnels = ReadRows(Key("tunnel"), board.size());
    level_.piles.resize(kCellCount);
    for (std::size_t cell = 0; cell < board.size(); ++cell) {
      PileData& pile = level_.piles[cell];
      pile.coins = ReadCoins(board[cell].AsList(), RowAt(types, cell));
      const Values queue = RowAt(tunnels, cell);
      // A leading -1 means no tunnel. Further on in the queue, -1 is not a colour and falls
      // outside ReadColor's range.
      if (!queue.empty() && !IsEmptyPlace(queue.front())) pile.tunnel = ReadColors(queue);
      // TNT comes only from the type rows, so when a run is found, types is not empty and has this
      // cell.
      if (mustBePlayable_ && CountTntRuns(pile) > 1) types[cell].Refuse("a pile holds at most one TNT run");
    }
  }

  void ReadObjectives() {
    const LevelValue objectives = Key("objectives");
    level_.objectives = ReadColors(objectives.Required().AsList());
    if (mustBePlayable_ && level_.objectives.empty()) objectives.Refuse("the level has no objectives");
  }

  void ReadHammers() {
    const LevelValue hammers = Key("hammer");
    // Either no rows or one for each cell, unlike the types and tunnels, which need only match the
    // board.
    const Values rows = ReadRows(hammers, kCellCount);
    for (int cell = 0; cell < kCellCount; ++cell) {
      for (const LevelValue& entry : RowAt(rows, cell)) {
        const CoinRef coin{cell, entry.AsInt()};
        // A hammer on a coin that does not exist is skipped, not refused as in pairs and chains.
        if (Exists(coin)) level_.piles[cell].coins[coin.position].hasHammer = true;
      }
    }
    // Runs can cross piles, so they are counted once all the flags are set.
    const std::size_t runs = HammerRunStarts(level_.piles).size();
    if (mustBePlayable_ && runs > kHolderCount) {
      hammers.Refuse(fmt::format("{} hammer runs, but there are {} holders", runs, kHolderCount));
    }
  }

  void ReadFuses() {
    std::size_t runs = 0;
    for (const PileData& pile : level_.piles) runs += CountTntRuns(pile);
    const LevelValue fuses = Key("tnt");
    for (const LevelValue& fuse : fuses.AsList()) level_.tnt.push_back(fuse.AsInt());
    // Too few fuses are refused at either strictness, while spare ones are dropped: 5, 7, 9 for
    // two runs leaves 5, 7.
    if (level_.tnt.size() < runs)
      fuses.Refuse(fmt::format("{} fuses for {} TNT runs", level_.tnt.size(), runs));
    level_.tnt.resize(runs);
  }

  void ReadPanel(const LevelValue& row) {
    const Values values = row.AsList();
    // An empty row stands for no panel.
    if (values.empty()) return;
    if (values.size() < 4) row.Refuse("expected [cell, height, shape, material]");
    const PanelData panel{.cell = ReadCell(values[0]),
                          .height = values[1].AsIntIn(0, kCellCapacity, "height"),
                          .shape = values[2].AsIntIn(0, kGlassShapeCount - 1, "shape"),
                          .material = values[3].AsIntIn(0, kGlassMaterialCount - 1, "material")};
    // Asks only whether the cells exist, so a panel that wraps round a side is accepted.
    if (mustBePlayable_ && !GlassFits(panel.cell, panel.shape)) {
      row.Refuse(fmt::format("shape {} on cell {} leaves the board", panel.shape, panel.cell));
    }
    level_.glassPanels.push_back(panel);
  }

  // Every pile of such a loop refuses every tap.
  void RefuseChainLoop() const {
    if (const std::vector<int> loop = FindChainLoop(level_); !loop.empty()) {
      Key("chains").Refuse(
          fmt::format("the chains of piles {} hold one another in a loop", fmt::join(loop, ", ")));
    }
  }

  // The cell itself must already be in range, as it is used as an index unchecked; ReadCell or the
  // loop over the cells ensures that.
  bool Exists(CoinRef coin) const {
    return coin.position >= 0 && coin.position < std::ssize(level_.piles[coin.cell].coins);
  }

  CoinRef ReadCoinRef(const LevelValue& value) const {
    const Values values = value.AsList();
    if (values.size() != 2) value.Refuse("expected [cell, position]");
    const CoinRef coin{ReadCell(values[0]), values[1].AsInt()};
    if (!Exists(coin))
      value.Refuse(fmt::format("cell {} has no coin at position {}", coin.cell, coin.position));
    return coin;
  }

  CoinPair ReadPair(const LevelValue& entry) const {
    const Values coins = entry.AsList();
    if (coins.size() != 2) entry.Refuse("expected two coins");
    return {ReadCoinRef(coins[0]), ReadCoinRef(coins[1])};
  }

  // The first coin is the anchor, and a chain of the anchor alone is accepted.
  std::vector<CoinRef> ReadChain(const LevelValue& entry) const {
    std::vector<CoinRef> coins;
    for (const LevelValue& coin : entry.AsList()) coins.push_back(ReadCoinRef(coin));
    if (coins.empty()) entry.Refuse("a chain needs an anchor");
    return coins;
  }

  // Only a reference, so the JSON must outlive the reader. The level keeps nothing of it.
  const nlohmann::json& json_;
  bool mustBePlayable_;
  LevelData level_;
};

// Turns both parser errors into LevelError, the one type that LevelList catches to skip a bad
// level and carry on.
nlohmann::json Parse(std::string_view text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message quotes the offending text, which may be huge or not UTF-8.
    throw LevelError(fmt::format("not JSON: error at byte {}", error.byte));
  } catch (const nlohmann::json::out_of_range&) {
    throw LevelError("not JSON: a number is too large");
  }
}

}  // namespace

// Accepts exactly a JSON value. A plain JSON parameter would also take strings by implicit
// conversion and compete with the text overload below.
template <std::same_as<nlohmann::json> Json>
LevelData ReadLevel(const Json& json, Strictness strictness) {
  if (!json.is_object()) throw LevelError(fmt::format("expected a JSON object, found {}", json.type_name()));
  return Reader(json, strictness).Read();
}

// The template's body is in this file, so other files can link to it only through this
// instantiation.
template LevelData ReadLevel(const nlohmann::json&, Strictness);

LevelData ReadLevel(std::string_view text, Strictness strictness) {
  return ReadLevel(Parse(text), strictness);
}

}  // namespace tuppence
