/*
 * Sets an object's local scale to the curve's value at the given time.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/curve.h"

namespace tuppence::mosk {

inline void ScaleWithCurve(SceneObject& object, float time, const AnimationCurve& curve) {
  object.SetLocalScale(curve(time));
}

}  // namespace tuppence::mosk
