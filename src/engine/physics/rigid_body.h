#pragma once

#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/scene/component.h"

namespace tuppence {

enum class ForceMode { Force, Impulse };  // for the next fixed step, or all at once

// Hands its object to the simulation. The body has the shape of the Collider on the same object, enabled or
// not, and meets other bodies and the colliders that stop bodies; without a Collider it meets nothing.
// Gravity pulls along +z. Moving the object by its transform moves the body too.
class RigidBody : public Component, public Tracked<RigidBody> {
 public:
  // What has been asked of the body since the last step.
  struct Push {
    Vec3 impulse{0};
    Vec3 angularImpulse{0};
    bool halt = false;  // comes before the impulses
    bool operator==(const Push&) const = default;
  };

  explicit RigidBody(float mass = 1, bool kinematic = false) : mass_(mass), kinematic_(kinematic) {}

  float mass() const { return mass_; }

  // A kinematic body stays out of the simulation, and ignores forces.
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  bool isSimulated() const { return !kinematic_ && isActive(); }

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // Pushes away from the point, less with distance and not at all beyond the radius.
  void AddExplosionForce(float force, Vec3 point, float radius, ForceMode mode = ForceMode::Force);
  // Zeroes both velocities.
  void Halt() { push_ = {.halt = true}; }

  // For the simulation.
  Push TakePush() { return std::exchange(push_, {}); }

 private:
  float mass_;
  bool kinematic_;
  Push push_;
};

// For the engine: moves the bodies on by one fixed step.
void StepRigidBodies();

}  // namespace tuppence
