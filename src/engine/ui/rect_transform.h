#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tuppence {

// Points of a rectangle, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

enum class Axis { Horizontal, Vertical };

// Gives its object a rectangle that is anchored in the parent's, and keeps the object's x and y at the
// rectangle's pivot. Anchors and pivot run from (0, 0) at the bottom left to (1, 1) at the top right.
// Moving the object by its own transform, as tweens do, changes the anchored position to match.
// A change reaches the rectangles below at once, so a frame in which nothing changes has nothing to do.
class RectTransform final : public Component {
 public:
  explicit RectTransform(Vec2 sizeDelta = Vec2(100), Vec2 anchoredPosition = Vec2(0));

  // The object's own, which is added if it has none.
  static RectTransform& Of(SceneObject& object);

  void OnAttach() override;
  void OnParentChanged() override;

  // From the anchors' reference point to the pivot.
  Vec2 anchoredPosition() const;
  RectTransform& SetAnchoredPosition(Vec2 position);

  // The size less the distance between the anchors; simply the size when they coincide.
  Vec2 sizeDelta() const { return sizeDelta_; }
  RectTransform& SetSizeDelta(Vec2 size);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
  RectTransform& SetPivot(Vec2 pivot);
  // Fills the parent, less a margin on each side.
  RectTransform& Stretch(Vec2 margin = Vec2(0));

  // In the object's own space.
  Rect rect() const { return {-size_ * pivot_, size_ * (1.f - pivot_)}; }
  Vec2 size() const { return size_; }
  // Whether the rectangle, as scaled and turned now, covers that point of its canvas's space.
  bool Covers(Vec2 canvasPoint) const;

  // For layout groups: takes that place, measured from the parent's top left corner, unless it is the one
  // taken last. So a tween or a drag may move the object until the layout really changes.
  bool TakeSlot(Vec2 topLeft, Vec2 size);

 private:
  Rect AnchorSpan() const;
  Vec2 ReferencePoint(Rect span) const { return span.min + span.size() * pivot_; }
  void Refresh();

  Vec2 sizeDelta_;
  Vec2 anchorMin_ = Anchor::kCenter;
  Vec2 anchorMax_ = Anchor::kCenter;
  Vec2 pivot_ = Anchor::kCenter;
  Vec2 initialPosition_;
  Vec2 reference_{0};
  Vec2 size_{0};
  Rect toldToChildren_;
  std::optional<Vec4> slot_;
};

// Runs the frame's layout step now, for code that needs the result at once.
void UpdateLayout();

}  // namespace tuppence
