#pragma once

#include "engine/core/tracked.h"
#include "engine/graphics/quad_batch.h"
#include "engine/scene/component.h"

namespace tuppence {

// The root of a piece of interface; the graphics below it are drawn in hierarchy order.
//
// Screen canvases share one space, whose origin is the screen's centre, with y up and units such that
// `referenceSize` just fits the screen. A screen canvas's rectangle is the whole screen.
// A world canvas is drawn among the meshes at its object's transform, and takes no presses.
class Canvas : public Component, public Tracked<Canvas> {
 public:
  enum class Space { Screen, World };

  // Screen canvases are drawn by rising order, and the younger on top among equals.
  explicit Canvas(int sortingOrder = 0, Space space = Space::Screen);

  int sortingOrder;
  Space space;
  Vec2 referenceSize{1080, 1920};
};

// For the renderer: the screen canvases with corners in screen points, the world canvases in world space.
void DrawScreenCanvases(QuadBatch& batch);
void DrawWorldCanvases(QuadBatch& batch);

}  // namespace tuppence
