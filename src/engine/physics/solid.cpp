/*
 * Mirrors one rigid body or obstacle of the scene as a rigid body in the Bullet world.
 * Construction shapes it, places it and adds it to the world. Around each simulation step,
 * ReadScene first brings in changes of form, place and push, and WriteScene afterwards moves the
 * object to where the body went. Both keep the object's last known matrix, which tells a move made
 * by the scene from one made by the simulation.
 */
#include "engine/physics/solid.h"

#include <btBulletDynamicsCommon.h>

#include "engine/scene/scene_object.h"

namespace tuppence {
namespace {

// Friction and bounce count twice in a contact, once for each side.
constexpr float kFriction = 0.75f;
// Bullet multiplies the two sides, so two such solids bounce with 0.62 * 0.62, about 0.38.
constexpr float kBounce = 0.62f;
constexpr float kDrag = 0.35f;
constexpr float kSpinDrag = 0.75f;
constexpr float kFastestSpin = 16;  // radians a second; anything faster reads as flicker
constexpr float kRestingSpeed = 0.5f;
constexpr float kRestingSpin = 1;
constexpr float kSmallestHalfSize = 0.01f;
constexpr float kBareHalfSize = 0.25f;  // gives a body without a collider something to turn about

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Quat takes w first, while Bullet takes it last.
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

std::unique_ptr<btCollisionShape> MakeShape(Collider::Shape shape, Vec3 halfSize) {
  if (shape == Collider::Shape::Box) return std::make_unique<btBoxShape>(ToBullet(halfSize));
  return std::make_unique<btCylinderShapeZ>(ToBullet(halfSize));
}

}  // namespace

bool IsObstacle(const Collider& collider) {
  if (!collider.stopsBodies || !collider.isActive()) return false;
  const RigidBody* body = collider.object().Get<RigidBody>();
  // A simulated body already carries its collider's shape, so the collider must not stand in the
  // world a second time. With a kinematic body it counts as an obstacle.
  return !body || !body->isSimulated();
}

Solid::Solid(btDynamicsWorld& world, RigidBody& body) : Solid(world, body, &body) {}

Solid::Solid(btDynamicsWorld& world, Collider& obstacle) : Solid(world, obstacle, nullptr) {}

// Starts without mass or shape; Reshape supplies both and adds the body to the world.
Solid::Solid(btDynamicsWorld& world, Component& source, RigidBody* body)
    : world_(world), source_(source), body_(body) {
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, nullptr);
  info.m_friction = kFriction;
  info.m_restitution = kBounce;
  info.m_linearDamping = kDrag;
  info.m_angularDamping = kSpinDrag;
  info.m_linearSleepingThreshold = kRestingSpeed;
  info.m_angularSleepingThreshold = kRestingSpin;
  simulated_ = std::make_unique<btRigidBody>(info);
  Reshape(FormInScene());
}

// The world holds a bare pointer, so the body has to leave before it is destroyed.
Solid::~Solid() { world_.removeRigidBody(simulated_.get()); }

bool Solid::isWanted() const {
  if (!source_) return false;
  return body_ ? body_->isSimulated() : IsObstacle(static_cast<const Collider&>(*source_));
}

bool Solid::isMoving() const { return body_ && simulated_->isActive(); }

void Solid::Wake() { simulated_->activate(); }

Solid::Form Solid::FormInScene() const {
  const Collider* collider = body_ ? body_->object().Get<Collider>() : static_cast<Collider*>(source_.get());
  if (!collider) return {.halfSize = Vec3(kBareHalfSize)};
  const Vec3 scale = collider->object().worldScale();
  // A mirrored scale still gives a positive size, and a flat side keeps some thickness: size (1,
  // 0, 2) at scale 1 becomes (0.5, 0.01, 1).
  const Vec3 halfSize = glm::max(glm::abs(collider->size * scale) / 2.f, kSmallestHalfSize);
  return {collider->shape, halfSize, collider->center * scale, true};
}

void Solid::Reshape(const Form& form) {
  // The world remembers contacts by shape, so the solid leaves it for the change.
  if (shape_) world_.removeRigidBody(simulated_.get());
  form_ = form;
  shape_ = MakeShape(form.shape, form.halfSize);
  simulated_->setCollisionShape(shape_.get());
  simulated_->setCollisionFlags(form.collides ? 0 : btCollisionObject::CF_NO_CONTACT_RESPONSE);

  // Bullet treats mass 0 as static, which is how obstacles stay put.
  const float mass = body_ ? body_->mass() : 0;
  btVector3 inertia;
  shape_->calculateLocalInertia(mass, inertia);
  // Follows setCollisionFlags, which would overwrite the static flag set here for mass 0, and
  // precedes addRigidBody, which goes by that flag.
  simulated_->setMassProps(mass, inertia);
  MoveToObject();
  world_.addRigidBody(simulated_.get());
}

void Solid::MoveToObject() {
  const SceneObject& object = source_->object();
  const Quat rotation = glm::normalize(object.rotation());
  // Bullet places a body by its centre, so the collider's offset is turned with the object and
  // added; WriteScene subtracts it again.
  const Vec3 centre = object.position() + rotation * form_.offset;
  simulated_->setCenterOfMassTransform(btTransform(ToBullet(rotation), ToBullet(centre)));
  knownPlace_ = object.worldMatrix();
}

bool Solid::ApplyPush() {
  const RigidBody::Push push = body_->TakePush();
  if (push == RigidBody::Push{}) return false;
  if (push.halt) {
    simulated_->setLinearVelocity({0, 0, 0});
    simulated_->setAngularVelocity({0, 0, 0});
  }
  // Comes after the halt, so impulses asked for since then start from rest.
  simulated_->applyCentralImpulse(ToBullet(push.impulse));
  simulated_->applyTorqueImpulse(ToBullet(push.angularImpulse));
  const btVector3 spin = simulated_->getAngularVelocity();
  // Keeps the axis and cuts the rate: a spin of 40 about z becomes 16 about z.
  if (spin.length() > kFastestSpin) simulated_->setAngularVelocity(spin.normalized() * kFastestSpin);
  return true;
}

bool Solid::ReadScene() {
  const Form form = FormInScene();
  const bool reshaped = form != form_;
  const bool moved = source_->object().worldMatrix() != knownPlace_;
  // Reshape ends by moving to the object, so it covers a move as well.
  if (reshaped) {
    Reshape(form);
  } else if (moved) {
    MoveToObject();
  }
  const bool pushed = body_ && ApplyPush();
  return reshaped || moved || pushed;
}

void Solid::WriteScene() {
  if (!isMoving()) return;
  const Quat rotation = FromBullet(simulated_->getOrientation());
  SceneObject& object = body_->object();
  object.SetRotation(rotation);
  object.SetPosition(FromBullet(simulated_->getCenterOfMassPosition()) - rotation * form_.offset);
  // Without this the next ReadScene would take the simulation's own motion for a move by the
  // scene, and wake every solid.
  knownPlace_ = object.worldMatrix();
}

}  // namespace tuppence
