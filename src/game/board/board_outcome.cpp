#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "game/board/board.h"
#include "game/board/dead_board.h"
#include "game/board/landing.h"
#include "game/board/tutorial/ftue.h"
#include "game/foundation/level_context.h"
#include "game/widgets/pause.h"

namespace tuppence {
namespace {

constexpr float kLastBoxDelay = 1;
constexpr float kWinPopupDelay = 0.1f;
constexpr float kLossPopupDelay = 1;
constexpr Vec3 kConfettiPosition{0, -1, 0};

int SecondsPlayed() { return Global<LevelContext>().secondsPlayed(); }

}  // namespace

void Board::TestForLoss() {
  if (CheckIfTrashIsFull()) {
    LevelFailed(CoinType::Normal);
  } else if (sendsUnderWay_ == 0 && !CheckIfMovesPossible()) {  // a send under way may yet open a move
    LevelFailed(remainingPileType_);
  } else if (sendsUnderWay_ == 0 && IsDeadBoard(*this)) {
    LevelFailed(CoinType::Normal);
  }
}

bool Board::CheckIfTrashIsFull() const { return !bufferBoard->trashCan->coins.empty(); }

bool Board::CheckIfMovesPossible() {
  if (std::ranges::any_of(boardCells, [](Handle<Cell> cell) { return cell->IsPickable(); })) return true;
  for (const Handle<Cell> cell : boardCells) {
    if (const Coin* top = cell->topCoin(); top && top->type != CoinType::Normal) {
      remainingPileType_ = top->type;
      return false;
    }
  }
  return std::ranges::all_of(boardCells, [](Handle<Cell> cell) { return cell->coins.empty(); });
}

void Board::EndPlay(Outcome outcome) {
  outcome_ = outcome;
  userInteractionEnabled = false;
  PausePlay(*this);
}

void Board::LevelFailed(CoinType reason) {
  if (outcome_ != Outcome::Playing) return;
  lossReason_ = reason;
  EndPlay(Outcome::Lost);
  Run(LevelFailedCR());
}

Routine Board::LevelFailedCR() {
  co_await WaitForSeconds(kLossPopupDelay);
  if (outcome_ == Outcome::Lost) host_->ShowResult(false, SecondsPlayed(), NameOf(lossReason_));
}

Routine Board::WinAfterLastBox() {
  co_await WaitForSeconds(kLastBoxDelay);
  NextLevel();
}

// A win holds over a loss, such as that of the move which also filled the last box.
void Board::NextLevel() {
  EndPlay(Outcome::Won);
  if (FTUE::Instance) FTUE::Instance->HideInfo();
  Run(OpenResultPopupDelayed());
}

Routine Board::OpenResultPopupDelayed() {
  co_await WaitForSeconds(kWinPopupDelay);
  host_->ShowResult(true, SecondsPlayed(), "success");
  Instantiate(confetti, kConfettiPosition);
}

void Board::ResumeAfterLoss() {
  if (outcome_ != Outcome::Lost) return;
  for (const Handle<Coin> coin : std::exchange(bufferBoard->trashCan->coins, {})) ReturnFromBin(*coin);
  for (Coin* coin : CoinsOnBoard()) coin->object().SetLocalScale(1);
  CheckIfAllBufferCellsAreFull(false);
  outcome_ = Outcome::Playing;
  userInteractionEnabled = true;
  ResumePlay(*this);
}

}  // namespace tuppence
