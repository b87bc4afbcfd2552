#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace tuppence {

namespace MathFunctions {

// The value's place between from1 and from2, clamped, carried over to the range from to1 to to2.
constexpr float Remap(float value, float from1, float from2, float to1, float to2) {
  const float t = from1 == from2 ? 0 : std::clamp((value - from1) / (from2 - from1), 0.f, 1.f);
  return to1 + (to2 - to1) * t;
}

}  // namespace MathFunctions

namespace MoskMath {

using MathFunctions::Remap;

// Not clamped.
constexpr double Lerp(double start, double end, double t) { return start + (end - start) * t; }

inline float SqrDistance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }
inline float SqrDistanceXZ(Vec3 a, Vec3 b) { return SqrDistance({a.x, 0, a.z}, {b.x, 0, b.z}); }
inline float DistanceXZ(Vec3 a, Vec3 b) { return std::sqrt(SqrDistanceXZ(a, b)); }

}  // namespace MoskMath

namespace VectorExtensions {
using MoskMath::DistanceXZ;
}

namespace LayerMaskExtensions {

// The layer counts modulo 32.
constexpr bool Contains(LayerMask mask, int layer) { return (mask & MaskOf(layer & 31)) != 0; }

}  // namespace LayerMaskExtensions

}  // namespace tuppence
