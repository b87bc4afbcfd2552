/*
 * Moves the hand with the pointer each frame and plays a short shrink-and-flash routine on each
 * press.
 */
#include "game/debug/recording_hand.h"

#include "engine/core/input.h"
#include "engine/tween/motion.h"
#include "engine/ui/canvas.h"

namespace tuppence {
namespace {

constexpr Vec3 kBelowPointer{0, -45, 0};
constexpr int kFlashFrames = 3;

}  // namespace

void RecordingHand::Update() {
  const Vec2 pointer = object().GetInParent<Canvas>()->ScreenToCanvas(Input::pointerPosition());
  object().SetPosition(Vec3(pointer, 0) + kBelowPointer + offset);
  if (!Input::pointerWentDown()) return;

  // A quick second press starts afresh from full size, instead of competing with the first one's
  // routine and tweens.
  clickRoutine_.Stop();
  Tweens::Kill(object());
  object().SetLocalScale(1);
  clickRoutine_ = StartRoutine(Click());
}

Routine RecordingHand::Click() {
  Tweens::Scale(object(), clickedScale, clickedWait);
  // Waits as long as the shrinking takes, so the flash appears at the smallest size.
  co_await WaitForSeconds(clickedWait);
  clickImage->SetActive(true);
  Tweens::Scale(object(), 1, clickedWait);
  for (int frame = 0; frame < kFlashFrames; ++frame) co_await NextFrame();
  clickImage->SetActive(false);
}

}  // namespace tuppence
