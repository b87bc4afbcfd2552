#include "engine/ui/quad_clipping.h"

#include <algorithm>

namespace tuppence {
namespace {

// Each of the four edges of the area adds at most one corner.
struct Polygon {
  std::array<Vec4, 8> points;  // position and texture coordinate
  std::size_t count = 0;

  void Add(Vec4 point) {
    if (count < points.size()) points[count++] = point;
  }
};

// Keeps the side of the edge on which `sign` times the distance along the axis is positive.
Polygon Cut(const Polygon& polygon, int axis, float edge, float sign) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const Vec4 from = polygon.points[i];
    const Vec4 to = polygon.points[(i + 1) % polygon.count];
    const float fromDepth = sign * (from[axis] - edge);
    const float toDepth = sign * (to[axis] - edge);
    if (fromDepth >= 0) kept.Add(from);
    if (fromDepth * toDepth < 0) kept.Add(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

}  // namespace

void AppendClipped(QuadBatch& batch, const Quad& quad, Rect area) {
  if (std::ranges::all_of(quad.corners, [&](Vec3 corner) { return area.Contains(corner); })) {
    batch.push_back(quad);
    return;
  }

  Polygon polygon;
  for (int i = 0; i < 4; ++i) polygon.Add({Vec2(quad.corners[i]), quad.uvs[i]});
  for (int axis = 0; axis < 2; ++axis) {
    polygon = Cut(Cut(polygon, axis, area.min[axis], 1), axis, area.max[axis], -1);
  }

  for (std::size_t first = 1; first + 1 < polygon.count; first += 2) {
    Quad& piece = batch.emplace_back(quad);
    const std::array<std::size_t, 4> fan{0, first, first + 1, std::min(first + 2, polygon.count - 1)};
    for (int i = 0; i < 4; ++i) {
      const Vec4 point = polygon.points[fan[i]];
      piece.corners[i] = {point.x, point.y, 0};
      piece.uvs[i] = {point.z, point.w};
    }
  }
}

}  // namespace tuppence
