#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tuppence {

// Gives its object a rectangle that is anchored in the parent's, and keeps the object's x and y at the
// rectangle's pivot. Anchors and pivot run from (0, 0) at the bottom left to (1, 1) at the top right.
// Moving the object by its own transform, as tweens do, changes the anchored position to match.
class RectTransform : public Component {
 public:
  explicit RectTransform(Vec2 sizeDelta = Vec2(100), Vec2 anchoredPosition = Vec2(0));

  // From the anchors' reference point to the pivot.
  Vec2 anchoredPosition() const;
  RectTransform& SetAnchoredPosition(Vec2 position);

  // The size less the distance between the anchors; simply the size when they coincide.
  Vec2 sizeDelta() const;
  RectTransform& SetSizeDelta(Vec2 size);

  Vec2 anchorMin() const;
  Vec2 anchorMax() const;
  Vec2 pivot() const;
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
  RectTransform& SetPivot(Vec2 pivot);
  // Fills the parent, less a margin on each side.
  RectTransform& Stretch(Vec2 margin = Vec2(0));

  // In the object's own space.
  Rect rect() const;
};

// Runs the frame's layout step now, for code that needs the result at once.
void UpdateLayout();

}  // namespace tuppence
