/*
 * Judges a finished level and returns its faults as sentences. FindFlaws hands the level to an
 * Inspection, which gathers the runs and linked coins once, then lets the checks for piles, runs
 * and panels append to one shared list. CanJam stands apart because the layout step calls it too,
 * before the coins have colours. In an inspection it comes last, and runs only on a level with no
 * other flaw.
 */
#include "levels/flaws.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>

#include "game/levels/board_geometry.h"
#include "game/levels/glass_shapes.h"
#include "game/levels/level_rules.h"
#include "levels/skyline.h"

namespace tuppence::level_tools {
namespace {

constexpr int kTallestPile = 20;
constexpr int kTallestPileInFront = 15;  // of another pile, or of the holders

// Rope ends, keys and chain ends: the coins that some other coin waits for.
std::vector<CoinRef> AwaitedCoins(const LevelData& level) {
  // Both ends of a rope count, since each waits for the other. A chain's first coin is the one
  // held down by the rest, so it is skipped.
  std::vector<CoinRef> coins;
  for (const auto& [first, second] : level.connections) coins.insert(coins.end(), {first, second});
  for (const auto& [key, padlock] : level.keyLocks) coins.push_back(key);
  for (const auto& chain : level.chains) coins.insert(coins.end(), chain.begin() + 1, chain.end());
  return coins;
}

std::vector<CoinRef> LinkedCoins(const LevelData& level) {
  // Keeps duplicates: a coin that is both a rope end and a key appears twice, and InspectRun
  // counts on that to find two obstacles on it.
  std::vector<CoinRef> coins = AwaitedCoins(level);
  for (const auto& [key, padlock] : level.keyLocks) coins.push_back(padlock);
  for (const auto& chain : level.chains) coins.push_back(chain.front());
  return coins;
}

class Inspection {
 public:
  explicit Inspection(const LevelData& level) : level_(level), linked_(LinkedCoins(level)) {
    for (int cell = 0; cell < kCellCount; ++cell) {
      for (const Run& run : RunsOf(level, cell)) runs_.push_back(run);
    }
  }

  std::vector<std::string> Flaws() && {
    for (const Objection& objection : CheckLevel(level_)) flaws_.push_back(objection.text);
    for (int cell = 0; cell < kCellCount; ++cell) InspectPile(cell);
    for (const Run& run : runs_) InspectRun(run);
    for (const PanelData& panel : level_.glassPanels) InspectPanel(panel);
    for (const auto& [first, second] : level_.connections) {
      Forbid(At(first).color == At(second).color, first.cell, "a rope joins runs of one colour");
    }
    if (flaws_.empty() && CanJam(level_, runs_)) flaws_.emplace_back("the links can jam the board");
    return std::move(flaws_);
  }

 private:
  void Forbid(bool isSo, int cell, std::string_view flaw) {
    if (isSo) flaws_.push_back(fmt::format("cell {}: {}", cell, flaw));
  }

  const CoinData& At(CoinRef coin) const { return level_.piles[coin.cell].coins[coin.position]; }
  int HeightOf(int cell) const { return static_cast<int>(level_.piles[cell].coins.size()); }

  void InspectPile(int cell) {
    // Row 0 stands in front of the holders, so 16 coins there are too many, while 16 in another
    // row pass if no pile is behind them.
    const bool hidesAnother =
        RowOf(cell) == 0 || (cell >= kToPileInFront && HeightOf(cell - kToPileInFront) > 0);
    Forbid(HeightOf(cell) > (hidesAnother ? kTallestPileInFront : kTallestPile), cell,
           "the pile is too tall");
    // Revealing one would reveal the other too.
    std::set<CoinColor> hidden;
    for (const Run& run : RunsOf(level_, cell)) {
      if (At(run.top()).type != CoinType::Hidden) continue;
      Forbid(!hidden.insert(At(run.top()).color).second, cell, "two hidden runs have one colour");
      Forbid(run.end() == HeightOf(cell), cell, "the top run is hidden");
    }
    if (!level_.piles[cell].tunnel.empty()) InspectTunnel(cell);
  }

  // A tunnel feeds a whole run however few coins left, so its pile keeps its height only if every run in the
  // level is of the usual length.
  void InspectTunnel(int cell) {
    Forbid(GlassHeight(level_, cell) > 0, cell, "a tunnel is under glass");
    Forbid(HeightOf(cell) == 0, cell, "a tunnel has no pile");
    bool isEven = std::ranges::all_of(runs_, [](const Run& run) { return run.length == kRunLength; });
    std::vector<CoinColor> queue = level_.piles[cell].tunnel;
    // The tunnel's first coins come next to the pile's lowest run, so that colour is put before
    // the queue as one more run. Colours must then change at 5, 10, 15 and so on, and nowhere
    // else: red in the pile and red at the tunnel's front give no change at 5, and the two runs
    // would merge into ten.
    if (HeightOf(cell) > 0) queue.insert(queue.begin(), kRunLength, At({cell, 0}).color);
    for (std::size_t i = 1; i < queue.size(); ++i)
      isEven &= (queue[i] != queue[i - 1]) == (i % kRunLength == 0);
    Forbid(!isEven || queue.size() % kRunLength != 0, cell, "the tunnel's pile can grow");
  }

  void InspectRun(const Run& run) {
    const CoinType type = At(run.top()).type;
    // A special type counts as one obstacle, so ice with a key on it comes to 2 and is refused, as
    // is a key with a hammer.
    int obstacles = type == CoinType::Normal ? 0 : 1;
    bool isPartlyCovered = false;
    for (CoinRef coin{run.cell, run.bottom}; coin.position < run.end(); ++coin.position) {
      const int tokens = static_cast<int>(std::ranges::count(linked_, coin)) + (At(coin).hasHammer ? 1 : 0);
      Forbid(At(coin).hasHammer && coin != run.top(), run.cell, "a hammer is not on the top coin of its run");
      obstacles += tokens;
      isPartlyCovered |= At(coin).type != type;
    }
    Forbid(isPartlyCovered, run.cell, "an obstacle covers part of a run");
    Forbid(obstacles > 1, run.cell, "a run has several obstacles");
    Forbid(type == CoinType::Tnt && run.length != kRunLength, run.cell, "TNT is not on a run of five");
    Forbid(At(run.top()).hasHammer && run.length == 1, run.cell, "a hammer is on a single coin");
  }

  void InspectPanel(const PanelData& panel) {
    Forbid(GlassWraps(panel.cell, panel.shape), panel.cell, "a panel wraps round the board");
    for (const int cell : CoveredCells(panel.cell, panel.shape)) {
      // A pane at height 5 lies on the coin at position 4, which must end a run.
      const bool restsOnRun = std::ranges::count(runs_, CoinRef{cell, panel.height - 1}, &Run::top) > 0;
      Forbid(!restsOnRun, cell, "a panel floats or cuts through a run");
      // Testing restsOnRun first keeps At from reading past the top of a pile that is lower than
      // the pane.
      Forbid(restsOnRun && At({cell, panel.height - 1}).type == CoinType::Hidden, cell,
             "a hidden run lies directly under a panel");
    }
  }

  const LevelData& level_;
  std::vector<CoinRef> linked_;
  std::vector<Run> runs_;
  std::vector<std::string> flaws_;
};

}  // namespace

std::vector<std::string> FindFlaws(const LevelData& level) { return Inspection(level).Flaws(); }

bool CanJam(const LevelData& level, const std::vector<Run>& runs) {
  Dice anyOrder(0);
  std::vector<Run> cleared = ClearingOrder(level, runs, Blockers::Stay, anyOrder);
  // Tunnel runs count their positions from the tunnel's front, so one at 0 has the same top as the
  // pile's lowest run and could pass for it.
  std::erase_if(cleared, [](const Run& run) { return run.inTunnel; });
  return std::ranges::any_of(AwaitedCoins(level),
                             [&](CoinRef coin) { return std::ranges::count(cleared, coin, &Run::top) == 0; });
}

}  // namespace tuppence::level_tools
