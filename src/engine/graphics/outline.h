#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tuppence {

struct OutlinePoint {
  Vec2 position;
  Vec2 outward;  // of length 1
};

// A line in the xy plane that runs anticlockwise. A closed one ends on its first point.
using Outline = std::vector<OutlinePoint>;

namespace Outlines {

// Angles count from +x towards +y.
Vec2 Direction(float degrees);

Outline Arc(float radius, float fromDegrees, float toDegrees, int segments, Vec2 center = Vec2(0));
inline Outline Circle(float radius, int segments) { return Arc(radius, 0, 360, segments); }
// `cornerSegments` is for a quarter turn.
Outline RoundedRect(Vec2 size, float radius, int cornerSegments);
// The smallest convex outline that keeps `radius` clear of all the points.
Outline RoundedHull(std::span<const Vec2> points, float radius, int cornerSegments);

// From a closed convex outline; negative inside it.
float Distance(const Outline& outline, Vec2 point);

}  // namespace Outlines
}  // namespace tuppence
