#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"

namespace tuppence::detail {
namespace {

// What a loop that is still running leaves over.
constexpr float kUnfinished = -1;
// Eighteen frames of a sixtieth are 0.3 s, whatever the rounding.
constexpr float kTimeSlack = 1e-4f;
// Keeps an endless tween of no length, or one after a long stall, from holding up the frame.
constexpr int kMostLoopsPerStep = 8;

void Call(const TweenState::Callback& callback) {
  if (callback.owner) Guarded("a tween's callback", callback.call);
}

}  // namespace

float TweenState::Advance(float seconds) {
  if (waited < delay) {
    waited += seconds;
    if (waited < delay) return 0;
    seconds = waited - delay;
  }

  if (!std::exchange(started, true)) {
    if (begin) apply = begin();
    Call(onStart);
  }
  for (int i = 0; i < kMostLoopsPerStep && isActive(); ++i) {
    seconds = apply ? AdvanceValue(seconds) : AdvanceSteps(seconds);
    if (seconds == kUnfinished || !isActive()) return 0;
    if (++loopsDone == loops) {
      ended = true;
      Call(onComplete);
      return seconds;
    }
    Rewind();
  }
  return 0;
}

float TweenState::AdvanceValue(float seconds) {
  elapsed += seconds;
  const bool finished = elapsed + kTimeSlack >= duration;
  const float progress = finished ? 1 : elapsed / duration;
  const bool backwards = loopType == LoopType::Yoyo && loopsDone % 2 == 1;
  apply(Evaluate(ease, backwards ? 1 - progress : progress));
  return finished ? std::max(elapsed - duration, 0.f) : kUnfinished;
}

float TweenState::AdvanceSteps(float seconds) {
  for (; currentStep < steps.size() && isActive(); ++currentStep) {
    TweenState& step = *steps[currentStep];
    if (step.isActive()) seconds = step.Advance(seconds);
    if (step.isActive()) return kUnfinished;
  }
  return seconds;
}

void TweenState::Rewind() {
  elapsed = 0;
  currentStep = 0;
  for (const auto& step : steps) {
    step->ended = false;
    step->waited = 0;
    step->loopsDone = 0;
    step->Rewind();
  }
}

}  // namespace tuppence::detail
