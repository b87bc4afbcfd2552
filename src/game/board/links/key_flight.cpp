/*
 * Runs the unlocking as a routine of timed stages: line up, push in, turn, vanish. After each wait
 * it checks that key and padlock still exist and stops if either has gone, leaving `isLocked`
 * untouched.
 */
#include "game/board/links/key_flight.h"

#include "engine/tween/motion.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kBeat = 0.3f;
constexpr Vec3 kBeforeKeyhole{0, -2, 0.35f};
constexpr Vec3 kInKeyhole{0, -0.37f, 0.35f};
constexpr Vec3 kLinedUp{270, 0, 270};
constexpr Vec3 kTurned{270, 0, 180};
constexpr Vec3 kSmokeOffset{0, -1, -2};

}  // namespace

// The key goes with the padlock, should the locked coin leave meanwhile as part of a longer run.
Routine FlyKeyIntoPadlock(Handle<SceneObject> key, Handle<Coin> locked) {
  // As a child of the padlock, the key can use the keyhole constants as local positions, and it
  // later shrinks with the padlock.
  key->SetParent(&*locked->keyLock);
  Tweens::LocalRotate(*key, Euler(kLinedUp), 2 * kBeat);
  Tweens::LocalMove(*key, kBeforeKeyhole, 2 * kBeat);
  co_await WaitForSeconds(2 * kBeat);
  if (!key || !locked->keyLock) co_return;

  Sounds::Play(SoundType::Unlock1);
  Tweens::LocalMove(*key, kInKeyhole, kBeat);
  co_await WaitForSeconds(kBeat);
  if (!key || !locked->keyLock) co_return;

  Sounds::Play(SoundType::Unlock2);
  // Half a beat opens the padlock by the middle of the key's quarter turn.
  locked->UnlockKeyLockAnimation(kBeat / 2);
  Tweens::LocalSpin(*key, kLinedUp, kTurned, kBeat);
  co_await WaitForSeconds(kBeat);
  if (!key || !locked->keyLock) co_return;

  // The coin gives up its handle now, while the local reference keeps the padlock reachable for
  // its last 0.3 seconds. The coin itself is unlocked without waiting for the shrinking to end.
  SceneObject& padlock = *std::exchange(locked->keyLock, nullptr);
  Sounds::Play(SoundType::Poof);
  Instantiate(gameConfig().smokePrefab, padlock.position() + kSmokeOffset);
  Tweens::Scale(padlock, 0, kBeat).SetEase(Ease::InBack);
  DestroyAfter(padlock, kBeat);
  locked->isLocked = false;
}

}  // namespace tuppence
