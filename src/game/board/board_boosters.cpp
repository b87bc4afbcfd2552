/*
 * Adds a holder, or brings the second box in beside the main one, running the animations through
 * Run so that the board is not settled until they end.
 */
#include "engine/tween/motion.h"
#include "game/board/board.h"

namespace tuppence {
namespace {

constexpr float kHolderGrowDuration = 0.5f;
constexpr float kSideBySideX = 2;
constexpr float kSideBySideDuration = 0.75f;

}  // namespace

void Board::UseBoosterExtraBuffer() {
  SceneObject& holder = bufferBoard->CreateHolder().object();
  holder.SetLocalScale(0);
  Run(WaitFor(Tweens::Scale(holder, 1, kHolderGrowDuration).SetEase(Ease::OutBack)));
  bufferBoard->MakeRoom();
  RefreshHoldersFullWarning();
}

void Board::UseBoosterDoubleHolder() {
  // Without a second box the booster changes nothing.
  if (!boxes_.second_.box) return;
  boosterDoubleHolderActivated_ = true;
  host_->SetDoubleHolderAvailable(false);
  Run(SlideInSecondBox());
}

Routine Board::SlideInSecondBox() {
  userInteractionEnabled_ = false;
  Tweens::LocalMoveX(boxes_.main_.box->object(), kSideBySideX, kSideBySideDuration).SetEase(Ease::OutSine);
  Tweens::LocalMoveX(boxes_.second_.box->object(), -kSideBySideX, kSideBySideDuration).SetEase(Ease::OutSine);
  // The slides are not awaited themselves; this wait lasts exactly as long as they do.
  co_await WaitForSeconds(kSideBySideDuration);
  Run(MoveFromBufferToObjectiveBoard());
  // The level may have ended during the slide, and then taps stay off.
  userInteractionEnabled_ = outcome_ == Outcome::Playing;
}

}  // namespace tuppence
