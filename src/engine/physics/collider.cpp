/*
 * Finds the nearest collider that a ray hits, and the world bounds of a collider. The ray is
 * carried into the shape's own space, where a Passage is cut down by one pair of sides after
 * another until it is empty or gives the entry distance. Raycast repeats this for the active
 * colliders in the mask.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace tuppence {
namespace {

// The stretch of a ray that may still lie inside a shape which reaches from -1 to 1 on every axis.
struct Passage {
  Vec3 origin;
  Vec3 step;  // per world unit along the ray
  float enter;
  float leave;

  bool Narrow(float from, float to) {
    enter = std::max(enter, std::min(from, to));
    leave = std::min(leave, std::max(from, to));
    return enter <= leave;
  }

  bool CrossesSlab(int axis) {
    // A ray parallel to the slab would divide by zero; it is inside all the way or not at all.
    // Otherwise, from -3 with a step of 0.5, it is inside between 4 and 8.
    if (step[axis] == 0) return std::abs(origin[axis]) <= 1;
    return Narrow((-1 - origin[axis]) / step[axis], (1 - origin[axis]) / step[axis]);
  }

  bool CrossesTube() {
    const Vec2 from(origin);
    const Vec2 along(step);
    const float speedSquared = glm::dot(along, along);
    if (speedSquared < 1e-12f) return glm::dot(from, from) <= 1;
    // Measured from the closest approach, which stays exact for a ray that starts far away.
    const float closest = -glm::dot(from, along) / speedSquared;
    const Vec2 miss = from + along * closest;
    const float depth = 1 - glm::dot(miss, miss);
    if (depth < 0) return false;
    // From (-3, 0.6) along (1, 0) the closest approach is at 3, the depth is 0.64 and the half
    // chord 0.8, so the ray is inside from 2.2 to 3.8.
    const float halfChord = std::sqrt(depth / speedSquared);
    return Narrow(closest - halfChord, closest + halfChord);
  }
};

// From the shape's own -1..1 space to the world, less the move to its centre.
glm::mat3 HalfAxes(const Collider& collider) {
  glm::mat3 axes(collider.object().worldMatrix());
  for (int axis = 0; axis < 3; ++axis) axes[axis] *= collider.size[axis] / 2;
  return axes;
}

std::optional<float> DistanceTo(const Collider& collider, const Ray& ray, float maxDistance) {
  const glm::mat3 axes = HalfAxes(collider);
  // A shape flattened by a zero size or scale has no inverse, so it is never hit.
  if (std::abs(glm::determinant(axes)) < 1e-15f) return std::nullopt;
  const glm::mat3 toShape = glm::inverse(axes);
  const Vec3 offset = ray.origin - collider.object().TransformPoint(collider.center);

  Passage passage{toShape * offset, toShape * ray.direction, 0, maxDistance};
  const bool withinSides = collider.shape == Collider::Shape::Box
                               ? passage.CrossesSlab(0) && passage.CrossesSlab(1)
                               : passage.CrossesTube();
  if (!withinSides || !passage.CrossesSlab(2)) return std::nullopt;
  // Still 0 when the ray starts inside the shape.
  return passage.enter;
}

}  // namespace

void Collider::CopyStateFrom(const DeclaresState& other) {
  CopyDeclared(*this, other, &Collider::shape, &Collider::size, &Collider::center, &Collider::stopsBodies);
}

Bounds Collider::bounds() const {
  const glm::mat3 axes = HalfAxes(*this);
  // On each world axis a box reaches as far as the sum of its half axes, a disc as far as the root
  // of their summed squares: 3 and 4 give 7 and 5.
  const Vec3 sideways = shape == Shape::Box ? glm::abs(axes[0]) + glm::abs(axes[1])
                                            : glm::sqrt(axes[0] * axes[0] + axes[1] * axes[1]);
  const Vec3 reach = sideways + glm::abs(axes[2]);
  const Vec3 middle = object().TransformPoint(center);
  return {middle - reach, middle + reach};
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  std::optional<RaycastHit> nearest;
  Collider::ForEach([&](Collider& collider) {
    if (!collider.isActive() || !(mask & MaskOf(collider.object().layer))) return;
    // The nearest distance so far is the limit, so farther shapes drop out; at an equal distance
    // the later one wins.
    const auto distance = DistanceTo(collider, ray, nearest ? nearest->distance : maxDistance);
    if (distance) nearest = RaycastHit{&collider, ray.origin + ray.direction * *distance, *distance};
  });
  return nearest;
}

}  // namespace tuppence
