/*
 * Moves the camera sideways to the middle of the level and derives its view size from the level's
 * bounds and the screen's aspect.
 */
#include "game/widgets/fit_camera_on_level.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"

namespace tuppence {

void FitCameraOnLevel::FitSize() {
  if (!cam) cam = Camera::main;
  const Bounds bounds = boundCollider->bounds();
  const Vec3 size = bounds.size() + expandValue;

  Vec3 position = cam->object().position();
  position.x = bounds.center().x;
  cam->object().SetPosition(position);

  const float aspect = Global<Screen>().aspect();
  // Bounds of 20 by 30 at an aspect of 0.5 give max(40, 30) * 0.5 = 20.
  cam->orthographicSize = std::max(size.x / aspect, size.y) * aspect;
}

}  // namespace tuppence
