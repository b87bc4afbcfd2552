#pragma once

#include <optional>

#include "engine/graphics/quad_batch.h"

namespace tuppence {

// Takes quads in one object's space and adds them to a batch: placed, faded, greyed and clipped. Each object
// gets a copy of its parent's painter, so what an element changes reaches everything below it.
class Painter {
 public:
  // For a screen canvas, whose quads end up in screen points.
  Painter(QuadBatch& batch, float pixelsPerUnit, Vec2 screenOrigin);
  // For a world canvas.
  Painter(QuadBatch& batch, float pixelsPerUnit);

  // What follows is in the space that this matrix takes to the canvas's.
  void Enter(const Mat4& worldMatrix);
  // Scales about a point and then shifts what is drawn, without moving the objects themselves.
  void Distort(Vec2 center, float scale, Vec2 shift);
  void ClipTo(Rect area);
  // Shifts by under a pixel, so that this point falls on the corner of one.
  void SnapToPixel(Vec2 point);

  // How many pixels a unit should be rasterised with. It holds still while a tween scales the object.
  float rasterScale() const;

  void Add(Quad quad) const;
  // `uv.min` is the top left corner of the picture.
  void AddRect(Rect area, Rect uv, Color color, Handle<Texture> texture, bool opaqueTexture = false) const;

  float alpha = 1;
  bool grey = false;
  // What is drawn is on its way in and can hardly be read yet, so its new text may wait a frame or two.
  bool entering = false;

 private:
  QuadBatch* batch_;
  float pixelsPerUnit_;
  bool onScreen_;
  Mat4 view_{1};    // from the canvas's space to the batch's
  Mat4 matrix_{1};  // from the object's
  std::optional<Rect> clip_;
};

}  // namespace tuppence
