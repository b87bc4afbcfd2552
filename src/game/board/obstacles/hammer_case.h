#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"

namespace tuppence {

// A plank of a case. Its object has a RigidBody, which rests until the case bursts.
class HammerCasePiece : public Component {
 public:
  void Awake() override;
  void FixedUpdate() override;

  void RandomForceAndScale(Vec3 explosionPoint);

  Vec3 kick{0};  // an impulse of its own, which throws it clear of the holder

 private:
  Handle<RigidBody> body_;
};

// The crate over a blocked holder.
class HammerCase : public Component {
 public:
  void BreakCase(const SceneObject& explosionPoint);

  std::vector<Handle<HammerCasePiece>> casePieces;
  Template splinters;  // an effect; may be left empty
};

}  // namespace tuppence
