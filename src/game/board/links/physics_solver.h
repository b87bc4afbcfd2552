#pragma once

#include "engine/physics/rope_body.h"
#include "engine/scene/template.h"
#include "game/foundation/game_config.h"
#include "toolkit/utilities/singleton_component.h"

namespace tuppence {

// The parent of a scene's rope and chain bodies. The game scene and the editor each have one.
class PhysicsSolver : public SingletonComponent<PhysicsSolver> {
 public:
  static RopeBody& AddPhysicsRope() {
    return Instantiate<RopeBody>(gameConfig().physicsRopePrefab, &Instance->object());
  }
  static RopeBody& AddPhysicsChain() {
    return Instantiate<RopeBody>(gameConfig().physicsChainPrefab, &Instance->object());
  }
};

}  // namespace tuppence
