#pragma once

#include "engine/ui/control.h"

namespace tuppence {

// Slides `content`, a child, by drag, fling and wheel, and springs back from beyond its ends. Content shorter
// than the view rests at the top, or the left. Add a RectMask to hide what is outside.
class ScrollView final : public Control {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

  void Update() override;

  bool drags() const override { return true; }
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease() override { held_ = false; }
  bool OnWheel(float notches) override;

  // How far the content is from its start, and the most that it can be.
  float offset() const;
  float maxOffset() const;
  void ScrollTo(float offset);
  void StopFling() { velocity_ = 0; }
  Axis axis() const { return axis_; }

  Handle<RectTransform> content;

 private:
  // The part of a vector that points the way in which the content moves as the offset grows.
  float Along(Vec2 vector) const { return axis_ == Axis::Vertical ? vector.y : -vector.x; }
  float PointerAt(Vec2 point) const;
  float Overshoot(float offset) const;
  void Place(float offset);

  Axis axis_;
  bool held_ = false;
  float grip_ = 0;  // from the pointer to the offset, while held
  float lastOffset_ = 0;
  float velocity_ = 0;
};

}  // namespace tuppence
