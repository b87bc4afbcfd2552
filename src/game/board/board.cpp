/*
 * Builds a level in play and keeps track of whether the board is at rest. Init lays out holders,
 * boxes and piles, then opens the board to taps after a short delay. Routines started through Run
 * are remembered until they finish, and each one makes a review of the outcome due, which
 * isSettled takes into account.
 */
#include "game/board/board.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/board/obstacles/tnt.h"
#include "game/foundation/current_game.h"
#include "game/foundation/game_config.h"

namespace tuppence {
namespace {

constexpr float kOpeningDelay = 0.5f;
constexpr std::size_t kHolderOverBin = 2;

Routine OpenToTaps(Handle<Board> board) {
  co_await WaitForSeconds(kOpeningDelay);
  board->EnableUserInteraction();
}

}  // namespace

void Board::Init(const LevelData& level, BoardHost& host) {
  host_ = &host;
  boxes_.colors_ = level.objectives;
  isHardLevel_ = level.hard;

  boxes_.main_.cell = CreateObjectiveCell();
  boxes_.second_.cell = CreateObjectiveCell();
  for (int i = 0; i < kHolderCount; ++i) bufferBoard->CreateHolder();
  // The bin copies a holder's position below, so the holders must be laid out first.
  UpdateLayout();
  bufferBoard->trashCan = Instantiate<BufferCell>(gameConfig().trashCanPrefab, &object());
  bufferBoard->trashCan->object()
      .SetPosition(bufferBoard->cells[kHolderOverBin]->object().position())
      .SetRotation(HolderRotation());

  leftEdgePos_ = Camera::main->ScreenToWorldPoint(Camera::main->column().min).x;
  boxes_.main_.box = CreateBox(boxes_.colors_.at(0), 0);
  // The second box waits at the left edge of the screen, and exists only if the level has a second
  // color.
  if (boxes_.colors_.size() > 1) boxes_.second_.box = CreateBox(boxes_.colors_[1], leftEdgePos_);

  CreateBoard(level);
  for (const Handle<Cell> cell : boardCells) {
    if (const Coin* top = cell->topCoin(); top && top->tnt) top->tnt->ActivateTNT();
  }

  if (ShowOutOfLivesUnlessLivesLeft() && isHardLevel_) host_->AnnounceHardLevel();
  Run(OpenToTaps(this));
  // Run has just set this flag, so it has to be cleared after that call.
  reviewDue_ = false;  // the level is judged from its first move on
  // Bypasses Run, so a hint still showing does not keep the board from settling.
  StartRoutine(FTUEText());
}

// Only a list: the coins' pictures stand in the box.
Cell& Board::CreateObjectiveCell() {
  Cell& cell = objectiveBoardBGRect->AddChild("ObjectiveCell").Add<Cell>();
  cell.maxCoins = kBoxCapacity;
  return cell;
}

void Board::OnHammersPlaced(int runCount) {
  for (int i = 1; i <= runCount; ++i) {
    // Counts from the last holder back: with 5 holders and 2 runs, cells 4 and 3 are cased.
    BufferCell& holder = *bufferBoard->cells.at(bufferBoard->cells.size() - i);
    holder.SetBlocked(true);
    holder.SetCaseActive(true);
  }
}

bool Board::ShowOutOfLivesUnlessLivesLeft() {
  if (CurrentGame::lives() > 0 || CurrentGame::infiniteLives() > 0) return true;
  host_->OnOutOfLives();
  return false;
}

void Board::Run(Routine routine) {
  // Finished routines are dropped here, so the list does not grow with every move.
  std::erase_if(activities_, [](const RoutineHandle& activity) { return !activity.isRunning(); });
  const RoutineHandle started = StartRoutine(std::move(routine));
  activities_.push_back(started);
  reviewDue_ = true;
}

Routine Board::Linger(float seconds) { co_await WaitForSeconds(seconds); }

bool Board::isMoving() const { return std::ranges::any_of(activities_, &RoutineHandle::isRunning); }

// Once the outcome is decided, a review still due no longer matters.
bool Board::isSettled() const { return !isMoving() && (!reviewDue_ || outcome_ != Outcome::Playing); }

}  // namespace tuppence
