/*
 * Bursts a crate into planks that are thrown about by physics and then shrink away. Each plank is
 * kinematic until the burst and again once it has vanished.
 */
#include "game/board/obstacles/hammer_case.h"

#include "engine/core/random.h"
#include "engine/tween/motion.h"

namespace tuppence {
namespace {

constexpr float kBurstForce = 1;
constexpr float kBurstRadius = 1;
constexpr float kBurstTorque = 5;
constexpr Vec3 kFall{0, 0, 15};
constexpr float kFlightDuration = 0.6f;
constexpr float kVanishDuration = 0.3f;

}  // namespace

void HammerCasePiece::Awake() {
  body_ = object().Get<RigidBody>();
  body_->SetKinematic(true);
}

void HammerCasePiece::FixedUpdate() {
  // The steady push along z acts only while the plank is loose, so a resting crate stays put.
  if (!body_->isKinematic()) body_->AddForce(kFall);
}

void HammerCasePiece::RandomForceAndScale(Vec3 explosionPoint) {
  // This comes before the impulses, because a kinematic body does not respond to forces.
  body_->SetKinematic(false);
  body_->AddExplosionForce(kBurstForce, explosionPoint, kBurstRadius, ForceMode::Impulse);
  body_->AddForce(kick, ForceMode::Impulse);
  body_->AddTorque(Random::InsideUnitSphere() * kBurstTorque, ForceMode::Impulse);
  // The plank flies for 0.6 seconds at full size, then shrinks for 0.3, and is switched off after
  // 0.9.
  Tweens::Scale(object(), 0, kVanishDuration)
      .SetDelay(kFlightDuration)
      .SetEase(Ease::InBack)
      .OnComplete(*this, [this] {
        body_->SetKinematic(true);
        object().SetActive(false);
      });
}

void HammerCase::BreakCase(const SceneObject& explosionPoint) {
  for (const auto piece : casePieces) piece->RandomForceAndScale(explosionPoint.position());
  if (splinters.build) Instantiate(splinters, explosionPoint.position());
}

}  // namespace tuppence
