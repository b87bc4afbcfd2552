#include "engine/core/math.h"

#include <cmath>

namespace tuppence {
namespace {

float PositiveDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  const float wrapped = degrees < 0 ? degrees + 360 : degrees;
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float cosX = std::hypot(m[2][0], m[2][2]);
  const float x = PositiveDegrees(std::atan2(-m[2][1], cosX));
  // Looking straight up or down, y and z turn about the same axis; y takes all of it.
  if (cosX < 1e-4f) return {x, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, PositiveDegrees(std::atan2(m[2][0], m[2][2])), PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

}  // namespace tuppence
