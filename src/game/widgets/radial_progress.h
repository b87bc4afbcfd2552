#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace tuppence {

// A ring that fills and then empties, its two ends chasing each other round.
class RadialProgressCircleWidget final : public Component {
 public:
  void Start() override { StartAnimation(1); }

  // It takes `duration` real seconds to fill, and as long to empty.
  void StartAnimation(float duration);
  void StopAnimation() { loadingAnimationSequence_.Kill(); }

  // From 0 to 100.
  void FillCircleValue(float value);
  void SetLeftHandlerPosition(float angle);
  void SetRightHandlerPosition(float angle);
  void SwitchFillDirection() { fillClockwise_ = !fillClockwise_; }

  Handle<Image> circleFillImage;
  Handle<RectTransform> leftFillHandler;
  Handle<RectTransform> rightFillHandler;

 private:
  bool fillClockwise_ = true;
  Tween loadingAnimationSequence_;
};

// Covers the screen with a spinner while a purchase is under way.
class PurchaseProcessingPanel final : public Component {
 public:
  void Awake() override { radialProgressCircleWidget->StartAnimation(1); }

  Handle<RadialProgressCircleWidget> radialProgressCircleWidget;
};

}  // namespace tuppence
