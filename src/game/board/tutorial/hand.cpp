/*
 * Draws an endless tap from a single phase that runs from 0 to 1 every 1.1 seconds. Pose derives
 * everything from that phase, so no other state has to be kept in step.
 */
#include "game/board/tutorial/hand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace tuppence {
namespace {

constexpr float kTapSeconds = 1.1f;
// Phases of a tap.
constexpr float kTouch = 0.3f;
constexpr float kLetGo = 0.5f;

constexpr Vec2 kRaisedBy{12, 38};
constexpr float kPressedScale = 0.9f;
constexpr float kFirstRippleScale = 0.25f;

float Progress(float phase, float from, float to) {
  return std::clamp((phase - from) / (to - from), 0.f, 1.f);
}

}  // namespace

void Hand::OnEnable() {
  phase_ = 0;
  // Posed at once, so that it does not appear for a frame as it was when last hidden.
  Pose();
}

void Hand::Update() {
  phase_ = std::fmod(phase_ + Time::delta() / kTapSeconds, 1.f);
  Pose();
}

void Hand::Pose() {
  // Comes down until 0.3, rests until 0.5 because Progress clamps to 0, and is fully up at 1,
  // where the next tap begins without a jump.
  const float raised = phase_ < kTouch ? 1 - Evaluate(Ease::InQuad, Progress(phase_, 0, kTouch))
                                       : Evaluate(Ease::InOutSine, Progress(phase_, kLetGo, 1));
  selfRect->SetAnchoredPosition(rippleOffset + kRaisedBy * raised);
  selfRect->object().SetLocalScale(std::lerp(kPressedScale, 1.f, raised));

  const float spread = Progress(phase_, kTouch, 1);
  rippleParticle->rectTransform().SetAnchoredPosition(rippleOffset);
  rippleParticle->object().SetLocalScale(std::lerp(kFirstRippleScale, 1.f, Evaluate(Ease::OutCubic, spread)));
  // Hidden until the touch, then fading slowly at first: at phase 0.65 the spread is 0.5 and the
  // alpha 0.75.
  rippleParticle->color.a = phase_ < kTouch ? 0 : 1 - spread * spread;
}

}  // namespace tuppence
