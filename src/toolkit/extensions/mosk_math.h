#pragma once

#include <cmath>

#include "engine/core/math.h"
#include "toolkit/utilities/math_functions.h"

namespace tuppence {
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

}  // namespace tuppence
