#pragma once

#include "engine/scene/scene_object.h"

namespace tuppence {

// The hammer that a coin carries. Its own object flies and strikes; `hammerTransform` spins on the way.
class Hammer : public Component {
 public:
  // Leaves its coin, and takes on the target's place, rotation and scale.
  void GoToTargetWithAnimation(const SceneObject& target, float seconds);
  void GoBackAnimation(float seconds);
  void SmashAnimation(float seconds);

  Handle<SceneObject> hammerTransform;
  Vec3 goBackRotation{0};
  Vec3 smashRotation{0};
};

}  // namespace tuppence
