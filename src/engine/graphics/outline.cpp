/*
 * Builds outlines as runs of points that each carry an outward direction, which later lets a shape
 * be grown or shaded without looking at its neighbours. Arcs are the basis: a rounded shape is a
 * convex hull with an arc about each corner, and its straight sides are the gaps between arcs.
 * Distances are then read from the same outward directions.
 */
#include "engine/graphics/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tuppence::Outlines {
namespace {

constexpr float kTolerance = 1e-4f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Anticlockwise, without points that lie on an edge.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  // Sorted from left to right, the points give the lower side of the hull on the first pass and,
  // reversed, the upper side on the second.
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  std::vector<Vec2> hull;
  for (int side = 0; side < 2; ++side) {
    const std::size_t start = hull.size();
    for (const Vec2 point : points) {
      // Drops the last point unless the path turns left there. `start` keeps the second pass from
      // undoing the first.
      while (hull.size() >= start + 2 &&
             Cross(hull.back() - hull.end()[-2], point - hull.back()) < kTolerance) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of a pass is the first of the next, so it is left for that one to add.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

float OutwardAngle(Vec2 from, Vec2 to) { return glm::degrees(std::atan2(from.x - to.x, to.y - from.y)); }

}  // namespace

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Gives segments + 1 points, both ends included; `segments` must be at least 1.
Outline Arc(float radius, float fromDegrees, float toDegrees, int segments, Vec2 center) {
  Outline arc;
  for (int i = 0; i <= segments; ++i) {
    const Vec2 outward =
        Direction(glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(segments)));
    arc.push_back({center + outward * radius, outward});
  }
  return arc;
}

Outline RoundedRect(Vec2 size, float radius, int cornerSegments) {
  // The corners are the centres of the arcs: a size of (4, 2) with a radius of 0.5 puts them at
  // (1.5, 0.5) and its mirrors.
  const Vec2 half = size / 2.f - radius;
  const Vec2 corners[] = {half, -half, {half.x, -half.y}, {-half.x, half.y}};
  return RoundedHull(corners, radius, cornerSegments);
}

Outline RoundedHull(std::span<const Vec2> points, float radius, int cornerSegments) {
  if (points.size() == 1) return Arc(radius, 0, 360, 4 * cornerSegments, points.front());
  const std::vector<Vec2> hull = ConvexHull({points.begin(), points.end()});
  Outline outline;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const float from = OutwardAngle(hull[(i + hull.size() - 1) % hull.size()], hull[i]);
    // Brings the turn into 0 to 360 degrees: from 180 to -90 is a turn of 90, not -270.
    const float turn = std::fmod(OutwardAngle(hull[i], hull[(i + 1) % hull.size()]) - from + 360, 360.f);
    const int segments =
        std::max(1, static_cast<int>(std::lround(turn / 90 * static_cast<float>(cornerSegments))));
    const Outline corner = Arc(radius, from, from + turn, segments, hull[i]);
    outline.insert(outline.end(), corner.begin(), corner.end());
  }
  outline.push_back(outline.front());
  return outline;
}

// Takes the greatest distance from the lines that touch the outline at its points: for a circle of
// radius 1, its centre gives -1 and (3, 0) gives 2.
float Distance(const Outline& outline, Vec2 point) {
  float distance = std::numeric_limits<float>::lowest();
  for (const auto& [position, outward] : outline)
    distance = std::max(distance, glm::dot(point - position, outward));
  return distance;
}

}  // namespace tuppence::Outlines
