/*
 * Moves a coin's picture to a holder or the bin, and back from the bin to its pile. Both flights
 * share Fly, which works in the parent's space, so the coin needs its new parent first. A coin
 * bound for the bin is handed to physics on landing, and ReturnFromBin takes it back from there.
 */
#include "game/board/landing.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/motion.h"
#include "game/board/cell.h"

namespace tuppence {
namespace {

constexpr float kHolderArc = 3;
constexpr float kBinArc = 2;
constexpr float kCoinMass = 1.5f;

// Both ends are included, hence the added 1: (-2, 1) can give -2, -1, 0 or 1.
float RandomWhole(int first, int last) { return static_cast<float>(Random::Range(first, last + 1)); }

Tween Fly(SceneObject& coin, float x, float z, float arc, Quat rotation) {
  // Earlier tweens on the coin would fight the new ones over its position and scale.
  Tweens::Kill(coin);
  Tweens::LocalMoveX(coin, x, kCoinAnimDuration).SetEase(Ease::OutSine);
  // The rise and the fall take 0.15 seconds each, so the arc ends together with the 0.3 second
  // moves. The returned rotation lasts equally long, so its completion marks the landing.
  Sequence(coin)
      .Append(Tweens::LocalMoveY(coin, arc, kCoinAnimDuration / 2).SetEase(Ease::OutSine))
      .Append(Tweens::LocalMoveY(coin, 0, kCoinAnimDuration / 2).SetEase(Ease::InSine));
  Tweens::LocalMoveZ(coin, z, kCoinAnimDuration).SetEase(Ease::OutSine);
  Tweens::Scale(coin, kLandedScale, kCoinAnimDuration);
  return Tweens::LocalRotate(coin, rotation, kCoinAnimDuration);
}

void Tumble(SceneObject& coin) {
  RigidBody& body = coin.Add<RigidBody>(kCoinMass);
  body.AddForce({RandomWhole(-5, 4), RandomWhole(-5, 4), RandomWhole(-10, -6)}, ForceMode::Impulse);
  body.AddTorque({RandomWhole(5, 19), RandomWhole(5, 19), RandomWhole(5, 19)}, ForceMode::Impulse);
}

}  // namespace

// Reads the coin's height, so its index in the holder must already be set.
void LandInHolder(Coin& coin) { Fly(coin.object(), 0, PileDepth(coin.index), kHolderArc, kNoRotation); }

void LandInBin(Coin& coin) {
  const Vec2 spot{RandomWhole(-2, 1), Random::Range(-0.5f, 0.5f)};
  const Vec3 angles{RandomWhole(0, 359), RandomWhole(0, 359), RandomWhole(0, 359)};
  // The body is added after the flight, since physics and tweens would otherwise both move the
  // coin.
  Fly(coin.object(), spot.x, spot.y, kBinArc, Euler(angles)).OnComplete(coin, [&coin] {
    Tumble(coin.object());
  });
}

void ReturnFromBin(Coin& coin) {
  SceneObject& object = coin.object();
  // The coin may still be flying, in which case it has no body yet.
  Tweens::Kill(object);
  if (auto* body = object.Get<RigidBody>()) {
    // Made kinematic first, so that forces stop moving the coin before it is placed.
    body->SetKinematic(true);
    DestroyComponent(*body);
  }
  object.Get<Collider>()->SetEnabled(true);
  object.SetParent(&coin.ownerCell->object(), Keep::Local);
  object.SetLocalPosition({0, 0, PileDepth(coin.index)}).SetLocalRotation(kNoRotation);
  coin.onBoard = true;
  coin.inBin = false;
  coin.ownerCell->ShowShadow(true);
}

}  // namespace tuppence
