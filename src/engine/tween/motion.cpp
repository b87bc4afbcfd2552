/*
 * Builds the tweens that move, scale, turn and shake a scene object. Most go through Property,
 * which pairs a getter with a setter. The getter runs when the tween begins, not when it is
 * created, so a delayed or queued tween sets out from wherever the object is by then.
 */
#include "engine/tween/motion.h"

#include <cmath>

namespace tuppence::Tweens {
namespace {

Vec3 Between(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, t); }
// Slerp takes the shorter arc by itself; normalizing keeps rounding out of the rotation that the
// setter receives.
Quat Between(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

template <class T>
Tween Property(SceneObject& object, T (SceneObject::*get)() const, SceneObject& (SceneObject::*set)(T), T to,
               float seconds) {
  return Start(object, seconds, [&object, get, set, to]() -> Apply {
    // The reference to the object holds because the object is also the tween's target, and a tween
    // whose target has gone is no longer advanced.
    return [&object, set, from = (object.*get)(), to](float t) { (object.*set)(Between(from, to, t)); };
  });
}

// Leaves the other two axes to whatever else moves them.
Tween LocalMoveAlong(int axis, SceneObject& object, float to, float seconds) {
  return Start(object, seconds, [&object, axis, to]() -> Apply {
    return [&object, axis, from = object.localPosition()[axis], to](float t) {
      Vec3 position = object.localPosition();
      position[axis] = glm::mix(from, to, t);
      object.SetLocalPosition(position);
    };
  });
}

}  // namespace

Tween Move(SceneObject& object, Vec3 position, float seconds) {
  return Property(object, &SceneObject::position, &SceneObject::SetPosition, position, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 position, float seconds) {
  return Property(object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween LocalMoveX(SceneObject& object, float x, float seconds) {
  return LocalMoveAlong(0, object, x, seconds);
}
Tween LocalMoveY(SceneObject& object, float y, float seconds) {
  return LocalMoveAlong(1, object, y, seconds);
}
Tween LocalMoveZ(SceneObject& object, float z, float seconds) {
  return LocalMoveAlong(2, object, z, seconds);
}

Tween Scale(SceneObject& object, Vec3 scale, float seconds) {
  return Property(object, &SceneObject::localScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Rotate(SceneObject& object, Quat rotation, float seconds) {
  return Property(object, &SceneObject::rotation, &SceneObject::SetRotation, rotation, seconds);
}

Tween LocalRotate(SceneObject& object, Quat rotation, float seconds) {
  return Property(object, &SceneObject::localRotation, &SceneObject::SetLocalRotation, rotation, seconds);
}

Tween LocalSpin(SceneObject& object, Vec3 fromDegrees, Vec3 toDegrees, float seconds) {
  // Interpolates the angles rather than quaternions: from 0 to 360 degrees passes through 180,
  // where a slerp between those two equal rotations would not move at all.
  return Value(object, 0, 1, seconds, [&object, fromDegrees, toDegrees](float t) {
    object.SetLocalRotation(Euler(Between(fromDegrees, toDegrees, t)));
  });
}

Tween Shake(SceneObject& object, float seconds, float strength, float vibrato) {
  const auto begin = [&object, strength, swings = vibrato * seconds]() -> Apply {
    return [&object, strength, swings, rest = object.localPosition().x](float t) {
      Vec3 position = object.localPosition();
      // Each swing is half a sine wave: 10 a second for 0.5 s gives 5 half waves. The factor 1 - t
      // reaches zero at the end, so the last step puts x exactly back at rest.
      position.x = rest + strength * (1 - t) * std::sin(t * swings * kPi);
      object.SetLocalPosition(position);
    };
  };
  // The default ease would crowd the swings into the beginning.
  return Start(object, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace tuppence::Tweens
