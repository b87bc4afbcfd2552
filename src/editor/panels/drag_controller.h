#pragma once

#include "engine/ui/control.h"

namespace tuppence {

// Lets an entry of the objectives be dragged up and down its list.
class DragController final : public Control {
 public:
  bool drags() const override { return true; }
  void OnPress(Vec2) override { currentPosition_ = object().localPosition(); }
  void OnDrag(Vec2 point) override;
  void OnRelease() override;

 private:
  // `step` is 1 for the neighbour below and -1 for the one above.
  bool SwapIfReached(float y, int step);

  Vec3 currentPosition_{0};  // the slot to which it returns
};

}  // namespace tuppence
