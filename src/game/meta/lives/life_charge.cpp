#include "game/meta/lives/life_charge.h"

#include "game/foundation/current_game.h"
#include "game/meta/level/server_clock.h"
#include "game/meta/lives/life.h"

namespace tuppence::LifeCharge {
namespace {

bool InfiniteLivesRun() { return CurrentGame::infiniteLives() > 0; }

// Before the first server time, the lives widget starts the wait with an answer of its own.
void Take(Life* shownOn) {
  CurrentGame::SetMovedOnceOnCurrentLevel(false);
  CurrentGame::SetLifeLost(false);
  if (shownOn) {
    shownOn->Spend();
  } else {
    CurrentGame::SetLives(CurrentGame::lives() - 1);
  }
  if (Life::lastLifeSpentTime() == 0) Life::SetLastLifeSpentTime(ServerClock::now());
}

}  // namespace

void ClearForWin() { CurrentGame::SetMovedOnceOnCurrentLevel(false); }

void OweForLoss() {
  if (!InfiniteLivesRun()) CurrentGame::SetLifeLost(true);
}

void ForgiveLoss() { CurrentGame::SetLifeLost(false); }

bool ChargeForLeaving(Life& shownOn) {
  const bool isFree = InfiniteLivesRun();  // also when they were bought on the loss screen
  const bool canPay = isFree || CurrentGame::lives() > 0;
  if (isFree || !canPay) {
    CurrentGame::SetMovedOnceOnCurrentLevel(false);
    ForgiveLoss();
    return canPay;
  }
  Take(&shownOn);
  return true;
}

void ChargeForLevelLeftBefore() {
  const bool leftAfterMove = CurrentGame::movedOnceOnCurrentLevel() && !InfiniteLivesRun();
  CurrentGame::SetMovedOnceOnCurrentLevel(false);
  if (leftAfterMove || CurrentGame::lifeLost()) Take(nullptr);
}

}  // namespace tuppence::LifeCharge
