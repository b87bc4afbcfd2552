/*
 * Holds the relation that the object's local position is reference_ plus the anchored position,
 * where reference_ is the pivot's place within the anchors' span. Setters that change the geometry
 * end in Refresh, which works out the span again, moves the object if the reference moved, and
 * goes on to the children only if its own rectangle changed. The anchored position is not stored
 * but read back from the object.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace tuppence {

RectTransform::RectTransform(Vec2 sizeDelta, Vec2 anchoredPosition)
    : sizeDelta_(sizeDelta), initialPosition_(anchoredPosition) {}

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* own = object.Get<RectTransform>()) return *own;
  return object.Add<RectTransform>(Vec2(100), Vec2(object.localPosition()));
}

void RectTransform::OnAttach() {
  SetAnchoredPosition(initialPosition_);
  Refresh();
}

// The object stays where the new parent has put it.
void RectTransform::OnParentChanged() {
  slot_.reset();
  // With the reference replaced first, Refresh finds it unchanged and does not move the object;
  // the anchored position changes instead.
  reference_ = ReferencePoint(AnchorSpan());
  Refresh();
}

Vec2 RectTransform::anchoredPosition() const { return Vec2(object().localPosition()) - reference_; }

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  object().SetLocalPosition({reference_ + position, object().localPosition().z});
  return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 size) {
  if (std::exchange(sizeDelta_, size) != size) Refresh();
  return *this;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh();
  return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Refresh();
  return *this;
}

RectTransform& RectTransform::Stretch(Vec2 margin) {
  // With a margin of 10 the size is the parent's less 20. A pivot at 0 then needs a position of
  // 10, and one at 0.5 needs 0.
  return SetAnchors(Vec2(0), Vec2(1))
      .SetSizeDelta(-2.f * margin)
      .SetAnchoredPosition(margin * (1.f - 2.f * pivot_));
}

bool RectTransform::Covers(Vec2 canvasPoint) const {
  const glm::mat2 basis(object().worldMatrix());
  // A rectangle scaled to nothing has no inverse, and covers no point.
  if (std::abs(glm::determinant(basis)) < 1e-12f) return false;
  return rect().Contains(glm::inverse(basis) * (canvasPoint - Vec2(object().position())));
}

bool RectTransform::TakeSlot(Vec2 topLeft, Vec2 size) {
  const Vec4 slot{topLeft, size};
  // Compares with the last slot asked for, not with where the object is now.
  if (std::exchange(slot_, slot) == slot) return false;
  // The position is that of the pivot: for a size of 100 by 40 and a centred pivot it lies 50
  // right of and 20 below the slot's corner.
  SetAnchor(Anchor::kTopLeft)
      .SetSizeDelta(size)
      .SetAnchoredPosition(topLeft + size * (pivot_ - Anchor::kTopLeft));
  return true;
}

Rect RectTransform::AnchorSpan() const {
  const SceneObject* parent = object().parent();
  const auto* outer = parent ? parent->Get<RectTransform>() : nullptr;
  if (!outer) return {};
  const Rect area = outer->rect();
  return {area.min + area.size() * anchorMin_, area.min + area.size() * anchorMax_};
}

void RectTransform::Refresh() {
  const Rect span = AnchorSpan();
  // Has to be read before reference_ changes, as it is derived from it.
  const Vec2 position = anchoredPosition();
  const Vec2 reference = ReferencePoint(span);
  if (std::exchange(reference_, reference) != reference) SetAnchoredPosition(position);

  size_ = span.size() + sizeDelta_;
  if (std::exchange(toldToChildren_, rect()) == rect()) return;
  for (const SceneObject* child : object().children()) {
    if (auto* inner = child->Get<RectTransform>()) inner->Refresh();
  }
}

}  // namespace tuppence
