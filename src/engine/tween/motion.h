#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

// Tweens of a scene object's transform. The object is their target.
namespace tuppence::Tweens {

Tween Move(SceneObject& object, Vec3 position, float seconds);
Tween LocalMove(SceneObject& object, Vec3 position, float seconds);
Tween LocalMoveX(SceneObject& object, float x, float seconds);
Tween LocalMoveY(SceneObject& object, float y, float seconds);
Tween LocalMoveZ(SceneObject& object, float z, float seconds);

Tween Scale(SceneObject& object, Vec3 scale, float seconds);
inline Tween Scale(SceneObject& object, float scale, float seconds) {
  return Scale(object, Vec3(scale), seconds);
}

// By the shortest way.
Tween Rotate(SceneObject& object, Quat rotation, float seconds);
Tween LocalRotate(SceneObject& object, Quat rotation, float seconds);
// Through every angle between two sets of local Euler angles, so that it can make whole turns.
Tween LocalSpin(SceneObject& object, Vec3 fromDegrees, Vec3 toDegrees, float seconds);

// Swings the object from side to side `vibrato` times a second, fading out, and leaves it where it was.
Tween Shake(SceneObject& object, float seconds, float strength, float vibrato);

}  // namespace tuppence::Tweens
