#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

class btCollisionShape;
class btDynamicsWorld;
class btRigidBody;

namespace tuppence {

// The stand-in, inside the rigid-body simulation, for a body or for a collider that stops bodies. It refers
// to the scene by handles alone, so the scene may change in any way between two steps.
class Solid {
 public:
  Solid(btDynamicsWorld& world, RigidBody& body);
  Solid(btDynamicsWorld& world, Collider& obstacle);
  ~Solid();

  bool StandsFor(const Component& component) const { return component.id() == source_.id(); }
  // The scene still wants it in the simulation.
  bool isWanted() const;
  bool isMoving() const;
  void Wake();

  // Before a step: takes over what the scene did to it, and tells whether it did anything.
  bool ReadScene();
  // After a step.
  void WriteScene();

 private:
  // In world units.
  struct Form {
    Collider::Shape shape = Collider::Shape::Box;
    Vec3 halfSize{0};
    Vec3 offset{0};  // from the object to the shape's centre, along the object's axes
    bool collides = false;
    bool operator==(const Form&) const = default;
  };

  Solid(btDynamicsWorld& world, Component& source, RigidBody* body);
  Form FormInScene() const;
  void Reshape(const Form& form);
  void MoveToObject();
  bool ApplyPush();

  btDynamicsWorld& world_;
  Handle<Component> source_;
  Handle<RigidBody> body_;  // absent for an obstacle
  Form form_;
  Mat4 knownPlace_{0};  // the object's world matrix when the two last agreed
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btRigidBody> simulated_;
};

// Fixed scenery, as opposed to the shape of a moving body.
bool IsObstacle(const Collider& collider);

}  // namespace tuppence
