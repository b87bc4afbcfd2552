/*
 * Treats the content's place as a single number, the offset, which is read from the transforms
 * each time, so outside moves are taken into account. Dragging, the wheel and Update all move the
 * content through Place. While the view is held, Update only measures the speed; after the release
 * it spends that speed as a fling and pulls any overshoot back.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace tuppence {
namespace {

constexpr float kOvershootGive = 0.35f;  // the share of a drag beyond the ends that the content follows
constexpr float kWheelStep = 140;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kOvershootFriction = 30;
constexpr float kSpring = 14;
constexpr float kVelocityMemory = 20;

float Remaining(float rate) { return std::exp(-rate * Time::unscaledDelta()); }

Vec2 TopLeft(Rect rect) { return {rect.min.x, rect.max.y}; }

}  // namespace

float ScrollView::offset() const {
  return Along(Vec2(content->object().localPosition()) + TopLeft(content->rect()) -
               TopLeft(rectTransform().rect()));
}

float ScrollView::maxOffset() const {
  const Vec2 excess = content->size() - rectTransform().size();
  return std::max(0.f, excess[static_cast<int>(axis_)]);
}

void ScrollView::ScrollTo(float offset) {
  velocity_ = 0;
  Place(offset - Overshoot(offset));
}

void ScrollView::OnPress(Vec2 point) {
  held_ = true;
  velocity_ = 0;
  lastOffset_ = offset();
  // Undoes the damping of OnDrag, so that catching stretched content does not make it jump: an
  // overshoot of 35 counts as 100, which OnDrag turns back into 35.
  const float unstretched = lastOffset_ + Overshoot(lastOffset_) * (1 / kOvershootGive - 1);
  grip_ = unstretched - PointerAt(point);
}

void ScrollView::OnDrag(Vec2 point) {
  const float wanted = grip_ + PointerAt(point);
  Place(wanted - Overshoot(wanted) * (1 - kOvershootGive));
}

bool ScrollView::OnWheel(float notches) {
  ScrollTo(offset() - notches * kWheelStep);
  return true;
}

void ScrollView::Update() {
  const float seconds = Time::unscaledDelta();
  if (!content || seconds <= 0) return;
  const float now = offset();
  if (held_) {
    // Blends the newest speed into the old one, which keeps about 72% of its weight over a frame
    // of 1/60 s. Holding still therefore lets the speed die away, and a release after a pause
    // hardly flings.
    velocity_ =
        glm::mix((now - std::exchange(lastOffset_, now)) / seconds, velocity_, Remaining(kVelocityMemory));
    return;
  }

  const float overshoot = Overshoot(now);
  if (velocity_ == 0 && std::abs(overshoot) < kRestDistance) return;
  // Beyond the ends the fling is braked much harder, so the spring soon wins.
  velocity_ *= Remaining(overshoot == 0 ? kFriction : kOvershootFriction);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  Place(now + velocity_ * seconds - overshoot * (1 - Remaining(kSpring)));
}

float ScrollView::PointerAt(Vec2 point) const { return Along(object().InverseTransformPoint({point, 0})); }

float ScrollView::Overshoot(float offset) const { return offset - std::clamp(offset, 0.f, maxOffset()); }

void ScrollView::Place(float offset) {
  // Matches the signs in Along: a growing offset moves the content up, or to the left. Moving by
  // the difference works for any anchors and pivot.
  const Vec2 direction = axis_ == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
  content->SetAnchoredPosition(content->anchoredPosition() + direction * (offset - this->offset()));
}

}  // namespace tuppence
