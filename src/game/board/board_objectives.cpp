#include <algorithm>

#include "engine/audio/haptics.h"
#include "engine/tween/motion.h"
#include "game/board/board.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kLidDuration = 0.2f;
constexpr float kThudDepth = 0.3f;
constexpr float kThudDuration = 0.05f;
constexpr float kSlideDuration = 0.4f;
constexpr float kEntryX = -20;
constexpr float kExitX = 10;
// The second box leaves over the top of the main one.
constexpr float kPassingZ = -1;
constexpr float kPassingRiseDuration = 0.1f;
constexpr float kDisposalDelay = 3;
// The win is shown a moment after the last lid has begun to close.
constexpr float kLastBoxDelay = 1;

Routine CloseLid(Handle<CoinBox> box) {
  Tweens::LocalMove(*box->lid, Vec3(0), kLidDuration).SetEase(Ease::Linear);
  co_await WaitForSeconds(kLidDuration);
  Sounds::Play(SoundType::CloseLid);
  Tweens::LocalMoveZ(box->object(), box->object().localPosition().z + kThudDepth, kThudDuration)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo);
  co_await WaitForSeconds(2 * kThudDuration);
}

}  // namespace

bool Board::MainBoxTakes(CoinColor color) const {
  return boxes_.IsObjective(0, color) && !boxes_.main_.cell->isFull();
}

// While the main box is leaving, the list of colours has moved on but the second box has not.
bool Board::SecondBoxTakes(CoinColor color) const {
  return boosterDoubleHolderActivated_ && boxes_.IsObjective(1, color) && boxes_.second_.box &&
         boxes_.second_.box->color() == color && !boxes_.second_.cell->isFull();
}

std::optional<BoxSlot> Board::BoxTaking(CoinColor color) const {
  if (MainBoxTakes(color)) return BoxSlot::Main;
  if (SecondBoxTakes(color)) return BoxSlot::Second;
  return std::nullopt;
}

CoinBox& Board::CreateBox(CoinColor color, float x) {
  CoinBox& box = Instantiate<CoinBox>(coinBoxPrefab, &*objectiveBoardBGRect);
  box.SetColor(color);
  box.object().SetLocalPosition({x, 0, 0});
  return box;
}

// By index throughout: a booster may add a holder while a send is awaited.
Routine Board::MoveFromBufferToObjectiveBoard() {
  const auto& holders = bufferBoard->cells;
  for (std::size_t i = 0; i < holders.size(); ++i) {
    const Coin* coin = holders[i]->topCoin();
    if (coin && MainBoxTakes(coin->color)) co_await SendToBox(holders[i], BoxSlot::Main);
  }
  if (!boosterDoubleHolderActivated_) co_return;

  for (std::size_t i = 0; i < holders.size(); ++i) {
    const Coin* coin = holders[i]->topCoin();
    if (!coin) continue;
    if (const auto slot = BoxTaking(coin->color)) co_await SendToBox(holders[i], *slot);
  }
  if (boxes_.main_.cell->isFull()) {
    EndDoubleHolder();
    CloseFullBox();
  }
}

// A change that cannot begin now is dropped, so whatever held it up calls this when it is over.
void Board::CloseFullBox() {
  if (boxes_.main_.cell->isFull()) Run(CloseBox(BoxSlot::Main));
  if (boxes_.second_.cell->isFull()) Run(CloseBox(BoxSlot::Second));
}

Routine Board::CloseBox(BoxSlot slot) {
  const bool second = slot == BoxSlot::Second;
  const Handle<CoinBox> completed = second ? boxes_.second_.box : boxes_.main_.box;
  const Handle<Cell> completedCell = second ? boxes_.second_.cell : boxes_.main_.cell;
  const bool coinsAreDue =
      boosterDoubleHolderActivated_ ? boxes_.isAwaited(completedCell) : coinsAreBeingSent_ > 0;
  if (coinsAreDue || nextObjectiveLoading_) co_return;

  nextObjectiveLoading_ = true;
  Haptics::Vibrate(Vibration::Medium);
  if (boxes_.colors_.size() == 1) Run(Linger(kLastBoxDelay));
  co_await CloseLid(completed);
  boxes_.colors_.erase(boxes_.colors_.begin() + (second ? 1 : 0));
  boxes_.leaving_ = completedCell;
  co_await ReplaceBox(completed);

  completedCell->ClearCell();
  boxes_.leaving_ = nullptr;
  // The second box becomes the main one together with its coins, those still in the air included.
  if (!second) std::swap(boxes_.main_.cell, boxes_.second_.cell);
  nextObjectiveLoading_ = false;
  EndDoubleHolder();
  Run(CenterMainBox());
  Run(MoveFromBufferToObjectiveBoard());
  CloseFullBox();
}

Routine Board::ReplaceBox(Handle<CoinBox> completed) {
  Handle<CoinBox> coinBoxNextNext;
  if (boxes_.colors_.size() > 1) {
    coinBoxNextNext = CreateBox(boxes_.colors_[1], kEntryX);
    Tweens::LocalMoveX(coinBoxNextNext->object(), leftEdgePos_, kSlideDuration);
  } else {
    host_->SetDoubleHolderAvailable(false);
  }

  Sounds::Play(SoundType::HolderMove);
  Tweens::LocalMoveX(completed->object(), kExitX, kSlideDuration).SetEase(Ease::InSine);
  if (completed == boxes_.second_.box) {
    Tweens::LocalMoveZ(completed->object(), kPassingZ, kPassingRiseDuration).SetEase(Ease::OutSine);
  } else if (boxes_.second_.box) {
    Tweens::LocalMoveX(boxes_.second_.box->object(), 0, kSlideDuration).SetEase(Ease::InSine);
  }
  co_await WaitForSeconds(kSlideDuration);

  completed->object().SetActive(false);
  DestroyAfter(completed->object(), kDisposalDelay);
  if (completed == boxes_.main_.box) boxes_.main_.box = boxes_.second_.box;
  boxes_.second_.box = coinBoxNextNext;
}

Routine Board::CenterMainBox() {
  if (!boxes_.main_.box) co_return;
  Tweens::LocalMoveX(boxes_.main_.box->object(), 0, kSlideDuration).SetEase(Ease::OutSine);
  co_await WaitForSeconds(kSlideDuration);
}

void Board::EndDoubleHolder() {
  if (std::exchange(boosterDoubleHolderActivated_, false))
    host_->SetDoubleHolderAvailable(boxes_.colors_.size() > 1);
}

}  // namespace tuppence
