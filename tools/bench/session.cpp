/*
 * Drives the windowed game frame by frame for the benchmarks: Show and Resize ask for a change,
 * then use Run to step the game until it is drawn.
 */
#include "bench/session.h"

#include <unistd.h>

#include <fstream>

#include "bench/setting.h"
#include "content/content.h"
#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "game/levels/level_override.h"

namespace tuppence::bench {
namespace {

// A window manager may refuse a size; the display server answers well within this.
constexpr int kFramesToResize = 50;

}  // namespace

// The player is stored in the body because that needs the engine, which game_ has started by then.
Session::Session(const Options& options) : game_(options, MainLoop::Pace::FlatOut) { BecomeSeasonedPlayer(); }

void Session::Show(LevelData level) {
  // Stored before the load, so that the level is in place when the scene is built.
  Global<LevelOverride>().level = std::move(level);
  Scenes::Load(kGameScene);
  Run(kFramesToLoad);
}

void Session::Run(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (!game_.Step()) throw std::runtime_error("interrupted");
  }
}

void Session::Resize(Vec2i size) {
  game_.window().Resize(size);
  // Stops at the first frame with the new size; if the window has it already, only the last Run
  // draws.
  for (int frame = 0; frame < kFramesToResize && Global<Screen>().size != size; ++frame) Run(1);
  if (Global<Screen>().size != size) throw std::runtime_error("the window keeps its size");
  Run(1);
}

double ResidentMebibytes() {
  double allPages = 0;
  double residentPages = 0;
  // Both numbers count pages, the second those in memory: 25600 pages of 4096 bytes make 100 MiB.
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * getpagesize() / (1 << 20);
}

}  // namespace tuppence::bench
