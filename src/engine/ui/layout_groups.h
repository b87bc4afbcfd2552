#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tuppence {

// Places the active children that have a RectTransform in rows of equal cells, in the frame's layout step.
// It works anywhere in the scene, with or without a canvas.
class GridLayoutGroup : public Component {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
};

}  // namespace tuppence
