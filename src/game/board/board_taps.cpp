#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "game/board/board.h"
#include "game/board/moves.h"
#include "game/board/obstacles/glass_queries.h"
#include "game/board/obstacles/ice_cube.h"
#include "game/board/obstacles/tnt.h"
#include "game/board/refusal.h"
#include "game/board/runs.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/level_context.h"
#include "game/foundation/mosk_remote_config.h"
#include "game/foundation/sounds.h"
#include "game/widgets/pause.h"

namespace tuppence {
namespace {

constexpr float kLockAfterMove = 0.05f;

void EaseTimeScale() {
  if (Time::scale() == 1) return;
  const float share = std::clamp(Time::delta() * MoskRemoteConfig::timeScaleNormalizeSpeed(), 0.f, 1.f);
  Time::SetScale(Time::scale() + (1 - Time::scale()) * share);
}

}  // namespace

void Board::Update() {
  if (IsGuideStuck()) TutorialProgress::NextStep();
  // The outcome follows from the data alone, so a popup over the board does not hold it back: the result
  // screen waits its turn, but a win is recorded even if the game ends under the popup.
  if (reviewDue_ && outcome_ == Outcome::Playing && !isMoving()) {
    reviewDue_ = false;
    ReviewOutcome();
  }
  if (IsPlayPaused()) return;
  EaseTimeScale();
  if (picker_.isArmed()) {
    FollowPickList();
    picker_.Pulse();
  }
  if (!Input::worldPressed() || !userInteractionEnabled_) return;
  Cell* cell = GetClickedCell();
  if (cell && TutorialProgress::AdmitPress(cell->index)) OnCoinClicked(*cell);
}

// The guide's taps are written for the built-in levels, and remote settings can put another level under it.
bool Board::IsGuideStuck() const {
  const auto due = TutorialProgress::dueCell();
  if (!due || !isSettled()) return false;
  const Coin* top = boardCells[*due]->topCoin();
  return outcome_ == Outcome::Lost || !top || IsAnyGlassPanelOnTop(*top) || IsHeldFast(*top);
}

Cell* Board::GetClickedCell() const {
  const Coin* coin = GetClickedCoin();
  return coin ? coin->ownerCell.get() : nullptr;
}

Coins Board::GetClickedCoinGroup() const {
  const Coin* coin = GetClickedCoin();
  Coins group = coin ? GetGroupOfCoin(*coin) : Coins();
  std::ranges::reverse(group);
  return group;
}

void Board::OnCoinClicked(Cell& selectedCell) {
  Coin* top = selectedCell.topCoin();
  if (!top || top->inBin || IsPlayPaused() || isOutcomeCertain() || selectedCell.isBusy ||
      IsHeldBackByFullHolders(selectedCell))
    return;

  if (double& start = Global<LevelContext>().levelStartTime; start < 0) start = Time::time();
  SpeedUpOnQuickTaps();

  if (picker_.isArmed()) {
    if (!host_->boosterButtonsUpdating()) PickClickedRun(selectedCell);
    return;
  }

  if (RefusedByPile(*top)) return;
  // Neither of these is undone by a later refusal.
  if (top->hasHammer) Run(BreakWithHammerCoroutine(selectedCell));
  TutorialProgress::OnTapAccepted();
  Sounds::ResetPitch();
  if (RefusedByIce(*top) || RefusedByPartner(*top)) return;
  MakeMove(selectedCell);
}

// A holder may be about to empty, so a quick player is not sent to the bin while the box is at work.
bool Board::IsHeldBackByFullHolders(const Cell& cell) {
  if (!AreAllHoldersFilled() || (coinsAreBeingSent_ == 0 && !nextObjectiveLoading_)) return false;
  return !boxes_.IsObjective(0, cell.topCoin()->color) ||
         std::ssize(GetTopCoinGroup(cell)) > boxes_.main_.cell->room();
}

void Board::SpeedUpOnQuickTaps() {
  if (lastClickedTime_ && Time::realTime() - *lastClickedTime_ < MoskRemoteConfig::timeScaleTapDelay()) {
    const float quicker =
        std::min(Time::scale() + MoskRemoteConfig::timeScaleIncrement(), MoskRemoteConfig::timeScaleMax());
    // Remote settings may not slow the game down: it eases back in game time, which would hardly pass.
    Time::SetScale(std::max(quicker, 1.f));
  }
  lastClickedTime_ = Time::realTime();
}

bool Board::RefusedByPile(Coin& top) {
  if (IsAnyGlassPanelOnTop(top)) {
    Refusal().NudgeGlassPanelWithCoins(top);
    return true;
  }
  if (!IsHeldFast(top)) return false;
  Refusal refusal;
  for (Coin* coin : GetTopCoinGroup(*top.ownerCell)) refusal.NudgeCoin(*coin);
  return true;
}

bool Board::RefusedByIce(Coin& top) {
  if (top.type != CoinType::Ice) return false;
  for (Coin* coin : top.ownerCell->GetCoinListOfType(CoinType::Ice)) coin->ShakeItem();
  top.ownerCell->iceCubeList.back()->ShakeItem();
  return true;
}

bool Board::RefusedByPartner(Coin& top) {
  const Coin* partner = RopeInTheWay(*this, top);
  const Coin* culprit = partner ? partner : KeyInTheWay(*this, top);
  if (!culprit) return false;
  Refusal refusal;
  refusal.NudgeDownTo(top);
  if (culprit != &top) refusal.NudgeDownTo(*culprit);
  if (partner) refusal.NudgeGlassPanelWithCoins(*partner);
  return true;
}

void Board::MakeMove(Cell& cell) {
  const Coin& top = *cell.topCoin();
  NoteRunsFreeToFollow();  // before the move flips a shutter or breaks ice that a rope's partner waits on
  if (top.tnt) top.tnt->DefuseBomb();
  HitFrozenCells(cell);
  DecrementTNTFuses(cell);
  ShutterToggle();
  Run(HoldTapsAfterMove());
  SendTopRun(cell, BoxTaking(top.color));
  runsFreeToFollow_.clear();
}

Routine Board::HoldTapsAfterMove() {
  userInteractionEnabled_ = false;
  co_await WaitForSeconds(kLockAfterMove);
  userInteractionEnabled_ = outcome_ == Outcome::Playing;
}

}  // namespace tuppence
