/*
 * Keeps one shared clock that Advance moves once per frame; the other functions read it, apart
 * from SetScale, which affects the steps that follow, and utcNow, which asks the platform.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/platform.h"

namespace tuppence::Time {
namespace {

// After a stall the game slows down instead of jumping.
constexpr double kLongestGameStep = 0.1;
constexpr float kLargestScale = 100;

struct Clock {
  double time = 0;
  double realTime = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  long frameCount = 0;
};

}  // namespace

double time() { return Global<Clock>().time; }
float delta() { return Global<Clock>().delta; }
double realTime() { return Global<Clock>().realTime; }
float unscaledDelta() { return Global<Clock>().unscaledDelta; }
long frameCount() { return Global<Clock>().frameCount; }
float scale() { return Global<Clock>().scale; }
// Negative and NaN scales fail the comparison and become 0, which stops game time.
void SetScale(float scale) { Global<Clock>().scale = scale > 0 ? std::min(scale, kLargestScale) : 0; }

std::chrono::system_clock::time_point utcNow() { return Global<Platform>().utcNow(); }

void Advance(double elapsed) {
  Clock& clock = Global<Clock>();
  // The limit comes before the scale: 0.5 s elapsed at scale 2 moves game time by 0.2 s and real
  // time by 0.5 s.
  const double step = std::min(elapsed, kLongestGameStep) * clock.scale;
  ++clock.frameCount;
  clock.time += step;
  clock.delta = static_cast<float>(step);
  clock.realTime += elapsed;
  clock.unscaledDelta = static_cast<float>(elapsed);
}

}  // namespace tuppence::Time
