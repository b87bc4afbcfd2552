// The first half of a send: within one call, the run's data moves to where it is going.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/board/board.h"
#include "game/board/links/key_flight.h"
#include "game/board/moves.h"
#include "game/board/obstacles/glass_queries.h"
#include "game/board/obstacles/ice_cube.h"
#include "game/board/obstacles/tnt.h"
#include "game/board/runs.h"
#include "game/foundation/current_game.h"

namespace tuppence {
namespace {

// A coin directly under the cell's highest panel stays hidden.
Coin* HiddenCoinUnder(const Coin& coin) {
  const Cell& cell = *coin.ownerCell;
  if (coin.index == 0 || (!cell.glassPanels.empty() && cell.glassPanels.back()->index == coin.index))
    return nullptr;
  Coin* below = cell.GetCoinByIndex(coin.index - 1);
  // The picker can leave heights unused under a panel.
  if (!below) Log::Info("[BOARD] No coin at height {} of cell {} to reveal", coin.index - 1, cell.index);
  return below && below->hideTube ? below : nullptr;
}

// Runs go by colour alone, so a coin can leave with any obstacle still on it.
void MakePlain(Coin& coin, Cell& source) {
  if (coin.tnt) coin.tnt->DefuseBomb();
  for (const Handle<IceCube> cube : std::vector(source.iceCubeList)) {
    if (std::ranges::count(cube->iceCoins, coin.id(), &Handle<Coin>::id) > 0) cube->Release(coin);
  }
  coin.SetType(CoinType::Normal);
  coin.hasHammer = coin.isLocked = false;
  coin.ToggleHammerObject();
  Coin::TakeOff(coin.keyLock);
  Coin::TakeOff(coin.chainConnects);
}

}  // namespace

void Board::Collect(Send& send, const Coins& run) {
  Cell& source = *send.source;
  for (Coin* coin : run) {
    // A second rope between the same two runs has sent it already.
    if (coin->ownerCell != send.source || coin->inBin) continue;
    if (send.boxCell && send.boxCell->isFull()) break;
    if (!send.picked && IsAnyGlassPanelOnTop(*coin)) break;

    send.actualCoins.emplace_back(coin);
    send.hiddenCoin = HiddenCoinUnder(*coin);
    send.emptiesPile = source.count() == 1 && !source.tunnel;
    if (send.boxCell) {
      send.boxCell->Receive(*coin);
    } else {
      MoveToHolderOrBin(*coin);
    }
    if (coin->onBoard) LeaveBoard(*coin, source);
  }
  UpdateGlassPanels(source, send.actualCoins);
}

void Board::MoveToHolderOrBin(Coin& coin) {
  if (BufferCell* holder = bufferBoard->GetFirstApplicableBufferCell(coin)) {
    holder->Receive(coin);
    coin.object().SetParent(&holder->object());
  } else {
    coin.inBin = true;
    bufferBoard->trashCan->coins.emplace_back(coin);
    coin.object().SetParent(&*bufferBoard->trashCan->coinTargetTransform);
  }
}

void Board::LeaveBoard(Coin& coin, Cell& source) {
  // Only this counts as a move. Holders can still be emptying after a restart has charged for the level.
  CurrentGame::SetMovedOnceOnCurrentLevel(true);
  coin.onBoard = false;
  coin.object().Get<Collider>()->SetEnabled(false);
  Tweens::Kill(coin.object());
  MakePlain(coin, source);

  RemoveChains(coin);
  if (coin.isChained) {
    for (Coin* other : CoinsOnBoard()) {
      if (other->chainedCoin == &coin) RemoveChains(*other);
    }
    coin.OnAllChainsRemoved();
  }
  SendConnectedCoins(coin);
}

void Board::NoteRunsFreeToFollow() {
  const Coins runs = RunsFreeToFollow(*this);
  runsFreeToFollow_.assign(runs.begin(), runs.end());
}

void Board::SendConnectedCoins(Coin& coin) {
  if (Coin* partner = RopePartnerOf(coin)) {
    CutRope(coin, *partner);
    // Unlike a tapped run, a partner of the main box's colour stays on its pile when that box is full.
    if (std::ranges::count(runsFreeToFollow_, partner->id(), &Handle<Coin>::id) > 0) {
      SendTopRun(*partner->ownerCell,
                 boxes_.IsObjective(0, partner->color) ? BoxSlot::Main : BoxTaking(partner->color));
    }
  }

  if (std::exchange(coin.isKey, false)) {
    Coin* locked = KeyLockPartnerOf(coin);
    if (locked && locked->isLocked) Run(FlyKeyIntoPadlock(std::exchange(coin.key, nullptr), locked));
    // With nothing left to open, the key goes at once rather than ride into a holder as if it had a use.
    Coin::TakeOff(coin.key);
  }
  Coin::TakeOff(coin.coinAttachPoint);
}

}  // namespace tuppence
