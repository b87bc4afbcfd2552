/*
 * Adds up the forces, torques and explosions asked of a body as one pending push, which waits for
 * the simulation to take it.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace tuppence {
namespace {

Vec3 AsImpulse(Vec3 amount, ForceMode mode) {
  return mode == ForceMode::Impulse ? amount : amount * Time::kFixedDelta;
}

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
  kinematic_ = kinematic;
  // Drops the impulses that were still pending as well.
  if (kinematic) Halt();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (!kinematic_) push_.impulse += AsImpulse(force, mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!kinematic_) push_.angularImpulse += AsImpulse(torque, mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 point, float radius, ForceMode mode) {
  const Vec3 offset = object().position() - point;
  const float distance = glm::length(offset);
  if (distance >= radius) return;
  // At the very point there is no direction, so the push goes against gravity.
  const Vec3 away = distance > 0 ? offset / distance : Vec3(0, 0, -1);
  // Falls off evenly: force 10 at distance 1 of radius 4 gives 7.5.
  AddForce(away * force * (1 - distance / radius), mode);
}

}  // namespace tuppence
