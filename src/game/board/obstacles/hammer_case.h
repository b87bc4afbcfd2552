#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace tuppence {

// A plank of a case. Its object has a RigidBody, which rests until the case bursts.
class HammerCasePiece : public Component {
 public:
  void Awake() override;
  void FixedUpdate() override;

  void RandomForceAndScale(Vec3 explosionPoint);

 private:
  Handle<RigidBody> body_;
};

// The crate over a blocked holder.
class HammerCase : public Component {
 public:
  void BreakCase(const SceneObject& explosionPoint);

  std::vector<Handle<HammerCasePiece>> casePieces;
};

}  // namespace tuppence
