#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <numbers>

// The world is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
namespace tuppence {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
// The inverse of Euler, with each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 size() const { return max - min; }
  Vec3 center() const { return (min + max) * 0.5f; }
  void Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // of length 1
};

}  // namespace tuppence
