/*
 * Animates a hammer in three steps, flight, backswing and blow, which the caller starts in turn
 * and times with the same durations.
 */
#include "game/board/obstacles/hammer.h"

#include "engine/tween/motion.h"

namespace tuppence {
namespace {

constexpr Vec3 kThreeTurns{0, 0, 1080};

}  // namespace

void Hammer::GoToTargetWithAnimation(const SceneObject& target, float seconds) {
  // Once detached, the hammer no longer follows its coin. The spin runs on the inner transform, so
  // it does not disturb the rotation towards the target.
  object().SetParent(nullptr);
  Tweens::Move(object(), target.position(), seconds);
  Tweens::Rotate(object(), target.rotation(), seconds);
  Tweens::Scale(object(), target.worldScale(), seconds);
  Tweens::LocalSpin(*hammerTransform, EulerAngles(hammerTransform->localRotation()), kThreeTurns, seconds);
}

void Hammer::GoBackAnimation(float seconds) { Tweens::LocalRotate(object(), Euler(goBackRotation), seconds); }

void Hammer::SmashAnimation(float seconds) {
  Tweens::LocalRotate(object(), Euler(smashRotation), seconds).SetEase(Ease::InQuad);
}

}  // namespace tuppence
