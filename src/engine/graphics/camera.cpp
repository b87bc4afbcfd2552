/*
 * Works out what a camera shows from its object's pose and the global screen, and converts points
 * between world and screen. Nothing is cached, so a resize or a move counts from the next call.
 * Both directions of the conversion rest on the same half height, which keeps them inverse to each
 * other on the camera's plane.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"

namespace tuppence {
namespace {

Vec2 HalfScreen() { return Vec2(Global<Screen>().size) / 2.f; }

}  // namespace

void Camera::Awake() {
  if (role_ == Role::Main) main = this;
}

float Camera::halfHeight() const {
  // With a size of 5, a column of 0.5 and a screen of 0.4 this gives 6.25; the half width, 6.25 *
  // 0.4, is then the column's 2.5.
  return orthographicSize * std::max(1.f, columnAspect / Global<Screen>().aspect());
}

Rect Camera::column() const {
  const Vec2 half = HalfScreen();
  const Vec2 reach{columnAspect > 0 ? std::min(half.x, half.y * columnAspect) : half.x, half.y};
  return {half - reach, half + reach};
}

Mat4 Camera::viewProjection() const {
  Mat4 view = glm::mat4_cast(glm::inverse(object().rotation()));
  // The last column is still (0, 0, 0, 1) here, so this yields the turned offset alone.
  view[3] = view * Vec4(-object().position(), 1);
  Mat4 projection(1);
  projection[0][0] = 1 / (halfHeight() * Global<Screen>().aspect());
  projection[1][1] = 1 / halfHeight();
  projection[2][2] = 1 / kDepth;
  return projection * view;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  return (Vec2(TransformPoint(viewProjection(), world)) + 1.f) * HalfScreen();
}

Vec3 Camera::ScreenToWorldPoint(Vec2 point) const {
  const Vec2 offset = (point - HalfScreen()) * (halfHeight() / HalfScreen().y);
  return object().position() + object().rotation() * Vec3(offset, 0);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 forward = object().rotation() * Vec3(0, 0, 1);
  // Starting at the near end of the view lets the ray meet what stands before the camera's plane
  // too.
  return {ScreenToWorldPoint(point) - forward * kDepth, forward};
}

}  // namespace tuppence
