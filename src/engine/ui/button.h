#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace tuppence {

// Sinks, with everything on it, while it is held. Only the picture moves, so the object is free to be
// tweened.
class Button : public Control {
 public:
  void Prepare(Painter& painter) const override;
  void OnPress(Vec2) override { SetSunk(true); }
  void OnDrag(Vec2 point) override { SetSunk(rectTransform().Covers(point)); }
  void OnRelease() override { SetSunk(false); }
  void OnClick() override { Clicked.Raise(); }

  Event<> Clicked;
  bool sinks = true;  // false for a backdrop or a whole panel that can be pressed

 private:
  void SetSunk(bool sunk);
  float depth() const;

  bool sunk_ = false;
  double releasedAt_ = -1;
};

}  // namespace tuppence
