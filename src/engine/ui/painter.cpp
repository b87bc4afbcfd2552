/*
 * Carries quads from an object's space into the batch's through matrix_, which Enter builds afresh
 * from view_ and the object's world matrix. Distort changes both matrices, so it still holds after
 * the next Enter, while the shift of SnapToPixel lasts only until then. ClipTo keeps its rectangle
 * in the batch's space, so entering another object leaves it valid. Add applies this state at the
 * moment it is called, so whatever sets it has to run first.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/quad_clipping.h"

namespace tuppence {
namespace {

constexpr float kMaxRasterMagnification = 4;

Mat4 ScaleAndShift(float scale, Vec3 shift) {
  Mat4 matrix(scale);
  matrix[3] = Vec4(shift, 1);
  return matrix;
}

}  // namespace

Painter::Painter(QuadBatch& batch, float pixelsPerUnit, Vec2 screenOrigin)
    : batch_(&batch),
      pixelsPerUnit_(pixelsPerUnit),
      onScreen_(true),
      view_(ScaleAndShift(pixelsPerUnit, {screenOrigin, 0})) {
  view_[2][2] = 0;  // the screen is flat
}

Painter::Painter(QuadBatch& batch, float pixelsPerUnit)
    : batch_(&batch), pixelsPerUnit_(pixelsPerUnit), onScreen_(false) {}

void Painter::Enter(const Mat4& worldMatrix) { matrix_ = view_ * worldMatrix; }

void Painter::Distort(Vec2 center, float scale, Vec2 shift) {
  const Vec3 from = TransformPoint(matrix_, {center, 0});
  const Vec3 to = TransformPoint(matrix_, {center + shift, 0});
  // Solves for the shift that takes `from` to `to` after scaling: with scale 2, from 10 and to 13
  // it is 13 - 20 = -7, and 2 * 10 - 7 gives 13.
  const Mat4 distortion = ScaleAndShift(scale, to - from * scale);
  view_ = distortion * view_;
  matrix_ = distortion * matrix_;
}

void Painter::ClipTo(Rect area) {
  if (!onScreen_) return;
  const Vec2 a = TransformPoint(matrix_, {area.min, 0});
  const Vec2 b = TransformPoint(matrix_, {area.max, 0});
  const Rect own{glm::min(a, b), glm::max(a, b)};
  clip_ = clip_ ? Rect{glm::max(own.min, clip_->min), glm::min(own.max, clip_->max)} : own;
}

void Painter::SnapToPixel(Vec2 point) {
  if (!onScreen_) return;
  const Vec2 placed = TransformPoint(matrix_, {point, 0});
  matrix_[3] += Vec4(glm::round(placed) - placed, 0, 0);
}

float Painter::rasterScale() const {
  // The floor keeps the logarithms below finite for an object scaled to nothing.
  const float scale = std::max(glm::length(Vec3(matrix_[0])), 1e-6f);
  // In the world no scale is the natural one, so take the next half octave up.
  if (!onScreen_) return std::exp2(std::ceil(2 * std::log2(scale * pixelsPerUnit_)) / 2);
  // On screen the object's magnification counts in whole powers of two: 1.3 rounds to 1 and 1.5 to
  // 2, while a shrunken object stays at 1.
  const float octave = std::exp2(std::round(std::log2(scale / pixelsPerUnit_)));
  return pixelsPerUnit_ * std::clamp(octave, 1.f, kMaxRasterMagnification);
}

void Painter::Add(Quad quad) const {
  quad.color.a *= alpha;
  if (quad.color.a <= 0) return;
  quad.grey = grey;
  for (Vec3& corner : quad.corners) corner = TransformPoint(matrix_, corner);
  if (clip_) {
    AppendClipped(*batch_, quad, *clip_);
  } else {
    batch_->push_back(quad);
  }
}

void Painter::AddRect(Rect area, Rect uv, Color color, Handle<Texture> texture, bool opaqueTexture) const {
  if (area.size().x <= 0 || area.size().y <= 0) return;
  Add({.corners =
           {Vec3(area.min, 0), {area.min.x, area.max.y, 0}, {area.max, 0}, {area.max.x, area.min.y, 0}},
       .uvs = {Vec2(uv.min.x, uv.max.y), uv.min, {uv.max.x, uv.min.y}, uv.max},
       .color = color,
       .texture = texture,
       .opaqueTexture = opaqueTexture});
}

}  // namespace tuppence
