#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace tuppence::detail {

// Private to the tween module.
struct TweenState {
  struct Callback {
    Handle<Object> owner;
    std::function<void()> call;
  };

  bool isActive() const { return !ended && !killed && target; }
  // Returns the part of `seconds` that is left over when the tween ends within it.
  float Advance(float seconds);

  Handle<Object> target;
  float duration = 0;
  std::function<Tweens::Apply()> begin;
  std::vector<std::shared_ptr<TweenState>> steps;  // of a sequence

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool inSequence = false;
  std::string id;
  Callback onStart;
  Callback onComplete;

  Tweens::Apply apply;
  float waited = 0;   // of the delay
  float elapsed = 0;  // in the current loop
  int loopsDone = 0;
  std::size_t currentStep = 0;
  bool started = false;
  bool ended = false;  // a sequence that loops plays its steps again, unless they were killed
  bool killed = false;

 private:
  float AdvanceValue(float seconds);
  float AdvanceSteps(float seconds);
  void Rewind();
};

}  // namespace tuppence::detail
