/*
 * Applies a small turn each frame while activated, and normalizes the result so that rounding
 * errors don't build up.
 */
#include "game/widgets/whirligig.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace tuppence {

void Whirligig::Update() {
  if (!isActivated) return;
  const Quat turn = Euler(Vec3(spinSpeedX, spinSpeedY, spinSpeedZ) * Time::delta());
  object().SetLocalRotation(glm::normalize(object().localRotation() * turn));
}

}  // namespace tuppence
