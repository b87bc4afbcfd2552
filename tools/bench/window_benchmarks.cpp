/*
 * Measures the game in its window: frames, launch, level loads and resizes. Each benchmark opens a
 * session of its own and, except for the launch, shows a full board before it starts measuring, so
 * that the start of the game stays out of its figures.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "bench/benchmarks.h"
#include "bench/session.h"
#include "bench/setting.h"
#include "bench/stopwatch.h"

namespace tuppence::bench {
namespace {

constexpr int kLoadsPerReport = 50;
// A phone turning, and a window dragged through a few sizes.
constexpr std::array<Vec2i, 4> kSizes{{{960, 540}, {720, 1280}, {600, 900}, {1080, 1920}}};
constexpr int kResizesPerReport = 40;
// The driver lets go of the buffers of the last size a few frames late.
constexpr int kFramesAtRest = 30;

}  // namespace

void MeasureFrames(const Options& options, int frames) {
  Session session(options);
  session.Show(FullBoard());
  const Stopwatch watch;
  session.Run(frames);
  // With no frames asked for, Run returns at once and the divisor is 1 instead of 0.
  fmt::print("{:.2f} ms per frame\n", watch.milliseconds() / std::max(frames, 1));
}

void MeasureLaunch(const Options& options, int frames) {
  // Started before the session, so that creating the window and the engine counts. No level is
  // shown, which leaves the game to its own first scene.
  const Stopwatch watch;
  Session session(options);
  session.Run(frames);
  fmt::print("{:.2f} ms from starting to the end of frame {} of the launch\n", watch.milliseconds(), frames);
}

void MeasureLoads(const Options& options, int loads) {
  Session session(options);
  session.Show(FullBoard());
  double total = 0;
  double longest = 0;
  for (int load = 1; load <= loads; ++load) {
    // Read from its file before the stopwatch starts, so only building and drawing the scene is
    // timed.
    LevelData level = LevelOfTurn(load - 1);
    const Stopwatch watch;
    session.Show(std::move(level));
    total += watch.milliseconds();
    longest = std::max(longest, watch.milliseconds());
    if (load % kLoadsPerReport == 0) fmt::print("{:.1f} MiB after {} loads\n", ResidentMebibytes(), load);
  }
  fmt::print("{:.2f} ms for the slowest load\n", longest);
  fmt::print("{:.2f} ms per load, with the frame that shows it\n", total / loads);
}

void MeasureResizes(const Options& options, int resizes) {
  Session session(options);
  session.Show(FullBoard());
  const Vec2i first = options.screenSize();
  // The base figure is taken at this size and after the same rest as the later ones, so a
  // difference comes from the resizes and not from larger buffers.
  session.Resize(first);
  session.Run(kFramesAtRest);
  const double before = ResidentMebibytes();
  for (int resize = 1; resize <= resizes; ++resize) {
    session.Resize(kSizes[(resize - 1) % kSizes.size()]);
    // The last resize reports too: 100 resizes give figures after 40, 80 and 100. The way back to
    // the first size is not counted as a resize.
    if (resize % kResizesPerReport == 0 || resize == resizes) {
      session.Resize(first);
      session.Run(kFramesAtRest);
      fmt::print("{:+.1f} MiB after {} resizes\n", ResidentMebibytes() - before, resize);
    }
  }
  fmt::print("{:.1f} MiB before, {:.1f} MiB after {} resizes\n", before, ResidentMebibytes(), resizes);
}

}  // namespace tuppence::bench
