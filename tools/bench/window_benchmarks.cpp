#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "app/windowed_app.h"
#include "bench/benchmarks.h"
#include "bench/setting.h"
#include "bench/stopwatch.h"
#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "game/levels/level_override.h"

namespace tuppence::bench {
namespace {

// The scene is built in one frame and sets up its board in the next.
constexpr int kFramesToLoad = 2;
constexpr int kLoadsPerReport = 50;

class Session {
 public:
  explicit Session(const Options& options) : game_(options, MainLoop::Pace::FlatOut) {
    BecomeSeasonedPlayer();
  }

  void Show(LevelData level) {
    Global<LevelOverride>().level = std::move(level);
    Scenes::Load(kGameScene);
    Run(kFramesToLoad);
  }

  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      if (!game_.Step()) throw std::runtime_error("interrupted");
    }
  }

 private:
  WindowedApp game_;
};

double ResidentMebibytes() {
  double allPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * getpagesize() / (1 << 20);
}

}  // namespace

void MeasureFrames(const Options& options, int frames) {
  Session session(options);
  session.Show(FullBoard());
  const Stopwatch watch;
  session.Run(frames);
  fmt::print("{:.2f} ms per frame\n", watch.milliseconds() / std::max(frames, 1));
}

void MeasureLoads(const Options& options, int loads) {
  Session session(options);
  session.Show(FullBoard());
  double total = 0;
  double longest = 0;
  for (int load = 1; load <= loads; ++load) {
    LevelData level = LevelOfTurn(load - 1);
    const Stopwatch watch;
    session.Show(std::move(level));
    total += watch.milliseconds();
    longest = std::max(longest, watch.milliseconds());
    if (load % kLoadsPerReport == 0) fmt::print("{:.1f} MiB after {} loads\n", ResidentMebibytes(), load);
  }
  fmt::print("{:.2f} ms for the slowest load\n", longest);
  fmt::print("{:.2f} ms per load, its {} frames drawn\n", total / loads, kFramesToLoad);
}

}  // namespace tuppence::bench
