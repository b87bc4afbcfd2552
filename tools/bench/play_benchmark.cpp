/*
 * Plays solved levels through the driver and compares how much game time passes with the real time
 * it takes. For each level the moves are worked out first, then tapped one by one, and only the
 * stretch from a tap until the board settles is added up.
 */
#include <fmt/core.h>

#include "bench/benchmarks.h"
#include "bench/setting.h"
#include "bench/stopwatch.h"
#include "driver/driver.h"
#include "engine/core/time.h"
#include "game/board/board.h"
#include "game/widgets/pause.h"
#include "levels/solver.h"

namespace tuppence::bench {
namespace {

struct Effort {
  double gameSeconds = 0;
  double realSeconds = 0;

  double speed() const { return gameSeconds / realSeconds; }
};

Effort Win(Driver& game, const LevelData& level) {
  // Solved before the level starts, so the search is in no figure; value() throws when there is no
  // winning line.
  const level_tools::Line line = level_tools::Solve(level_tools::Position(level)).value();
  game.PlayLevel(level);
  game.WaitUntil([] { return Board::Instance->userInteractionEnabled() && !IsPlayPaused(); });
  game.Settle();

  Effort effort;
  for (const int cell : line) {
    // Found before the stopwatch starts, so looking for the pile is not timed.
    const Vec2 aim = game.Aim(cell).value();
    const double tapped = Time::realTime();
    const Stopwatch watch;
    game.Press(aim);
    game.Release();
    game.Settle();
    effort.realSeconds += watch.seconds();
    effort.gameSeconds += Time::realTime() - tapped;
  }
  if (Board::Instance->outcome() != Board::Outcome::Won) throw std::runtime_error("a winning line lost");
  return effort;
}

}  // namespace

void MeasurePlay(const Options& options, int levels) {
  Driver game(options);
  Effort total;
  Effort slowest;
  int slowestLevel = 0;
  for (int turn = 0; turn < levels; ++turn) {
    BecomeSeasonedPlayer();
    const Effort effort = Win(game, LevelOfTurn(turn));
    total.gameSeconds += effort.gameSeconds;
    total.realSeconds += effort.realSeconds;
    // The first turn must be taken unasked: an empty Effort has the speed 0/0, which is NaN, and
    // no speed compares as less than that.
    if (turn == 0 || effort.speed() < slowest.speed()) {
      slowest = effort;
      slowestLevel = turn + 1;
    }
  }
  fmt::print("{:.0f} times real time on the slowest level, {}\n", slowest.speed(), slowestLevel);
  // The sums are divided, so long levels weigh more than short ones.
  fmt::print("{:.0f} times real time over {:.0f} s of play\n", total.speed(), total.gameSeconds);
}

}  // namespace tuppence::bench
