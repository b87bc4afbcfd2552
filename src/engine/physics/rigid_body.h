#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tuppence {

enum class ForceMode { Force, Impulse };  // for the next fixed step, or all at once

// Hands its object to the simulation. The body has the shape of the Collider on the same object, enabled or
// not, and meets other bodies and the colliders that stop bodies. Gravity pulls along +z.
class RigidBody : public Component {
 public:
  explicit RigidBody(float mass = 1, bool kinematic = false);
  ~RigidBody() override;

  // A kinematic body stays out of the simulation.
  bool isKinematic() const;
  void SetKinematic(bool kinematic);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // Pushes away from the point, less with distance and not at all beyond the radius.
  void AddExplosionForce(float force, Vec3 point, float radius, ForceMode mode = ForceMode::Force);
  // Zeroes both velocities.
  void Halt();
};

}  // namespace tuppence
