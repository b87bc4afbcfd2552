/*
 * Supplies the player and the levels that the benchmarks share, the same on every run so that
 * figures can be compared.
 */
#include "bench/setting.h"

#include <stdexcept>

#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/level_context.h"
#include "game/levels/board_geometry.h"
#include "game/levels/level_files.h"

namespace tuppence::bench {
namespace {

constexpr int kLevelNumber = 22;  // introduces nothing, so no popup opens
constexpr int kColorsInUse = 9;   // which share the cells and the runs out evenly
constexpr int kRunLength = 5;

}  // namespace

void BecomeSeasonedPlayer() {
  TutorialProgress::SetFtueDone(true);
  LevelContext::SetSelectedIndex(kLevelNumber);
}

LevelData FullBoard() {
  const auto color = [](int number) { return static_cast<CoinColor>(number % kColorsInUse); };
  LevelData level;
  for (int cell = 0; cell < kCellCount; ++cell) {
    level.objectives.push_back(color(cell));
    auto& coins = level.piles.emplace_back().coins;
    // Dividing by the run length changes the color after every five coins: cell 7 gets colors 7, 8
    // and then 0, as the numbers wrap at nine.
    for (int i = 0; i < kBoxCapacity; ++i) coins.push_back({.color = color(cell + i / kRunLength)});
  }
  return level;
}

LevelData LevelOfTurn(int turn) {
  const LevelFiles builtIn;
  // Checked first, as the remainder below would divide by zero.
  if (builtIn.Count() == 0) throw std::runtime_error("no levels are installed");
  // Turns count from 0 and levels from 1: with 30 levels, turn 29 loads level 30 and turn 30 level
  // 1.
  return builtIn.Load(turn % builtIn.Count() + 1).value();
}

}  // namespace tuppence::bench
