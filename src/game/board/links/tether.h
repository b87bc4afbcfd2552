#pragma once

#include <optional>

#include "engine/physics/rope_body.h"
#include "engine/scene/scene_object.h"

namespace tuppence {

// What ropes and chains have in common: a simulated body between two pins. Set the pins before the first
// frame.
class Tether : public Component {
 public:
  // An endless move of the tether's own object, there and back.
  struct MoveState {
    Vec3 offset;
    float duration;
  };

  void Start() override { BuildBody(); }
  void OnDestroy() override { DestroyBody(); }

  // Takes effect once the body exists.
  void ChangeLength(float length);
  // Builds the body anew.
  void Refresh();
  void ShowCutAt(Vec3 point);

  Handle<SceneObject> ropeCutParticle;  // a child, inactive until the cut
  Handle<SceneObject> startPin;
  Handle<SceneObject> endPin;
  Handle<RopeBody> physicsRope;
  std::optional<MoveState> moveState;

 protected:
  virtual RopeBody& CreateBody(RopeBlueprint& blueprint) = 0;
  void DestroyBody();

 private:
  void BuildBody();

  std::optional<float> length_;
  Vec3 startPinPos_{0};
  Vec3 endPinPos_{0};
};

}  // namespace tuppence
