#pragma once

#include "game/widgets/radial_progress_circle_widget.h"

namespace tuppence {

// Covers the screen with a spinner while a purchase is under way.
class PurchaseProcessingPanel final : public Component {
 public:
  void Awake() override { radialProgressCircleWidget->StartAnimation(1); }

  Handle<RadialProgressCircleWidget> radialProgressCircleWidget;
};

}  // namespace tuppence
