// How a level ends. Its end is certain as soon as the data show it: the coins off the board fill every box
// still to serve, or a loss has happened. Taps, boosters and restarts are refused from then on. Only when
// nothing is in flight any more is the outcome decided, once, and a win beats a loss here and nowhere else.

#include <algorithm>
#include <array>

#include "engine/core/global.h"
#include "game/board/board.h"
#include "game/board/dead_board.h"
#include "game/board/landing.h"
#include "game/board/tutorial/ftue.h"
#include "game/foundation/level_context.h"
#include "game/widgets/pause.h"

namespace tuppence {
namespace {

// After the board has come to rest on it. A win has waited for its last lid already.
constexpr float kWinPopupDelay = 0.1f;
constexpr float kLossPopupDelay = 1;
constexpr Vec3 kConfettiPosition{0, -1, 0};

int SecondsPlayed() { return Global<LevelContext>().secondsPlayed(); }

}  // namespace

bool Board::HasCoinInBin() const { return !bufferBoard->trashCan->coins.empty(); }

bool Board::NoteBlockerUnlessMoveLeft() {
  if (std::ranges::any_of(boardCells, [](Handle<Cell> cell) { return cell->IsPickable(); })) return true;
  for (const Handle<Cell> cell : boardCells) {
    if (const Coin* top = cell->topCoin(); top && top->type != CoinType::Normal) {
      remainingPileType_ = top->type;
      return false;
    }
  }
  return std::ranges::all_of(boardCells, [](Handle<Cell> cell) { return cell->coins.empty(); });
}

// Holders only ever empty into a box of their colour, so what they hold counts as served.
bool Board::isWinCertain() const {
  std::array<int, kCoinColorCount> owed{};
  for (const CoinColor color : boxes_.colors_) owed[static_cast<int>(color)] += kBoxCapacity;
  const auto count = [&owed](const Cell& cell) {
    for (const Handle<Coin> coin : cell.coins) --owed[static_cast<int>(coin->color)];
  };
  for (const Handle<Cell> box : boxes_.cells()) {
    if (box != boxes_.leaving()) count(*box);
  }
  for (const Handle<BufferCell> holder : bufferBoard->cells) count(*holder);
  return std::ranges::all_of(owed, [](int coins) { return coins <= 0; });
}

bool Board::isOutcomeCertain() const {
  return outcome_ != Outcome::Playing || loss_ || HasCoinInBin() || isWinCertain();
}

void Board::LevelFailed(CoinType reason) {
  if (outcome_ == Outcome::Playing && !loss_) loss_ = reason;
}

// Called whenever the board has come to rest after a change.
void Board::ReviewOutcome() {
  const bool wins = isWinCertain();
  if (!wins && !loss_ && HasCoinInBin()) loss_ = CoinType::Normal;
  if (!wins && !loss_ && !NoteBlockerUnlessMoveLeft()) loss_ = remainingPileType_;
  if (!wins && !loss_ && IsDeadBoard(*this)) loss_ = CoinType::Normal;
  if (!wins && !loss_) return;
  if (!std::exchange(endHasLingered_, true)) return Run(Linger(wins ? kWinPopupDelay : kLossPopupDelay));

  if (wins) return DeclareWin();
  lossReason_ = *loss_;
  EndPlay(Outcome::Lost);
  host_->ShowResult(/*success=*/false, SecondsPlayed(), NameOf(lossReason_));
}

void Board::EndPlay(Outcome outcome) {
  outcome_ = outcome;
  userInteractionEnabled_ = false;
  PausePlay(*this);
}

void Board::DeclareWin() {
  if (outcome_ != Outcome::Playing) return;
  EndPlay(Outcome::Won);
  if (FTUE::Instance) FTUE::Instance->HideInfo();
  host_->ShowResult(/*success=*/true, SecondsPlayed(), "success");
  Instantiate(confetti, kConfettiPosition);
}

void Board::ResumeAfterLoss() {
  if (outcome_ != Outcome::Lost) return;
  for (const Handle<Coin> coin : std::exchange(bufferBoard->trashCan->coins, {})) ReturnFromBin(*coin);
  for (Coin* coin : CoinsOnBoard()) coin->object().SetLocalScale(1);
  RefreshHoldersFullWarning();
  outcome_ = Outcome::Playing;
  loss_.reset();
  endHasLingered_ = false;
  reviewDue_ = true;  // a repair that freed nothing loses again
  userInteractionEnabled_ = true;
  ResumePlay(*this);
}

}  // namespace tuppence
