/*
 * Runs an endless tween over one value, 0 to 100 and back, and turns it into the ring's fill
 * amount and the rotation of one end. fillClockwise_ picks which end moves and is flipped after
 * each half, so a loop finishes with the flag as it began.
 */
#include "game/widgets/radial_progress.h"

namespace tuppence {
namespace {

constexpr float kFull = 100;

}  // namespace

void RadialProgressCircleWidget::StartAnimation(float duration) {
  StopAnimation();
  fillClockwise_ = true;
  SetLeftHandlerPosition(0);
  SetRightHandlerPosition(0);

  Sequence sequence(*this);
  for (const float from : {0.f, kFull}) {
    const auto fill = [this](float value) { FillCircleValue(value); };
    sequence.Append(Tweens::Value(*this, from, kFull - from, duration, fill).SetEase(Ease::Linear))
        .AppendCallback([this] { SwitchFillDirection(); });
  }
  loadingAnimationSequence_ = sequence.SetLoops(kForever).SetUnscaled();
}

void RadialProgressCircleWidget::FillCircleValue(float value) {
  circleFillImage->fillAmount = value / kFull;
  circleFillImage->fillClockwise = fillClockwise_;
  // A value of 25 fills a quarter of the ring and gives 90 degrees.
  const float angle = value / kFull * 360;
  if (fillClockwise_) {
    SetLeftHandlerPosition(angle);
  } else {
    SetRightHandlerPosition(angle);
  }
}

void RadialProgressCircleWidget::SetLeftHandlerPosition(float angle) {
  leftFillHandler->object().SetLocalRotation(Euler(0, 0, -angle));
}

void RadialProgressCircleWidget::SetRightHandlerPosition(float angle) {
  rightFillHandler->object().SetLocalRotation(Euler(0, 0, angle));
}

}  // namespace tuppence
