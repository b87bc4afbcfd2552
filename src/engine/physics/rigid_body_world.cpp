#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <list>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/physics/solid.h"

namespace tuppence {
namespace {

// More than the Earth's, so that pieces a unit across fall like small things.
constexpr float kGravity = 18;
// Thin, spinning bodies would sink into each other in one whole step.
constexpr int kSubsteps = 2;
constexpr int kPooledContacts = 256;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

class RigidBodyWorld {
 public:
  RigidBodyWorld() { world_.setGravity({0, 0, kGravity}); }

  void Step() {
    if (ReadScene()) std::ranges::for_each(solids_, &Solid::Wake);
    if (std::ranges::none_of(solids_, &Solid::isMoving)) return;
    for (int i = 0; i < kSubsteps; ++i) world_.stepSimulation(Time::kFixedDelta / kSubsteps, 0);
    std::ranges::for_each(solids_, &Solid::WriteScene);
  }

 private:
  // Tells whether the scene changed anything.
  bool ReadScene() {
    bool changed = solids_.remove_if([](const Solid& solid) { return !solid.isWanted(); }) > 0;
    Collider::ForEach([&](Collider& collider) { changed |= IsObstacle(collider) && Admit(collider); });
    RigidBody::ForEach([&](RigidBody& body) { changed |= body.isSimulated() && Admit(body); });
    for (Solid& solid : solids_) changed |= solid.ReadScene();
    return changed;
  }

  template <class Source>
  bool Admit(Source& source) {
    if (std::ranges::any_of(solids_, [&](const Solid& solid) { return solid.StandsFor(source); }))
      return false;
    solids_.emplace_back(world_, source);
    return true;
  }

  btDefaultCollisionConfiguration configuration_{SmallPools()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::list<Solid> solids_;
};

}  // namespace

void StepRigidBodies() {
  bool anySimulated = false;
  RigidBody::ForEach([&](const RigidBody& body) { anySimulated |= body.isSimulated(); });

  // The world lasts only while it has bodies to move.
  auto& world = Global<std::unique_ptr<RigidBodyWorld>>();
  if (!anySimulated) return world.reset();
  if (!world) world = std::make_unique<RigidBodyWorld>();
  world->Step();
}

}  // namespace tuppence
