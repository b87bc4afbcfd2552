// The second half of a send: the coins' pictures follow their data, one after another.

#include <algorithm>

#include "engine/audio/haptics.h"
#include "engine/tween/motion.h"
#include "game/board/board.h"
#include "game/board/landing.h"
#include "game/board/obstacles/tnt.h"
#include "game/board/obstacles/tunnel.h"
#include "game/board/runs.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kFlightInterval = 0.1f;
constexpr float kRevealStep = 0.04f;

Routine AwaitLastLanding() { co_await WaitForSeconds(kCoinAnimDuration); }

}  // namespace

void Board::SendTopRun(Cell& cell, std::optional<BoxSlot> box) {
  if (box) {
    Run(SendToBox(cell, *box));
  } else {
    Run(SendCoinsToBufferBoard(cell));
  }
}

Routine Board::SendCoinsToBufferBoard(Handle<Cell> selectedCell) {
  Send send = BeginSend(*selectedCell);
  Collect(send, GetTopCoinGroup(*selectedCell));
  co_await Fly(send);
  RefreshHoldersFullWarning();
  EndSend(send);
}

Routine Board::SendToBox(Handle<Cell> selectedCell, BoxSlot slot) {
  if (slot == BoxSlot::Second && (!boxes_.second_.box || boxes_.second_.cell->isFull())) co_return;
  Send send = BeginSend(*selectedCell);
  AimAtBox(send, slot);
  Collect(send, GetTopCoinGroup(*selectedCell));
  co_await FlyIntoBox(send);
}

Board::Send Board::BeginSend(Cell& source) {
  source.isBusy = true;
  return {.source = source};
}

void Board::AimAtBox(Send& send, BoxSlot slot) const {
  const bool second = slot == BoxSlot::Second;
  send.boxCell = second ? boxes_.second_.cell : boxes_.main_.cell;
  send.box = second ? boxes_.second_.box : boxes_.main_.box;
}

Routine Board::FlyIntoBox(Send send) {
  ++coinsAreBeingSent_;
  boxes_.awaited_.push_back(send.boxCell);
  RefreshHoldersFullWarning();
  co_await Fly(send);
  co_await WaitForSeconds(kFlightInterval);
  --coinsAreBeingSent_;
  boxes_.awaited_.erase(std::ranges::find(boxes_.awaited_, send.boxCell));
  CloseFullBox();
  EndSend(send);
}

Routine Board::Fly(Send send) {
  for (std::size_t i = 0; i < send.actualCoins.size(); ++i) {
    Haptics::Vibrate(Vibration::Light);
    Sounds::Play(SoundType::Coin, PitchMode::Random);
    if (i + 1 == send.actualCoins.size()) HandOver(send);

    // While it waited, keep playing may have put the coin back, or a box may have come and gone with it.
    if (Coin* coin = send.actualCoins[i].get(); coin && !coin->onBoard) {
      if (send.box) coin->object().SetParent(&send.box->object());
      if (coin->inBin) {
        LandInBin(*coin);
      } else {
        LandInHolder(*coin);
      }
    }
    co_await WaitForSeconds(kFlightInterval);
  }
}

// As the last coin takes off, what lay under the run comes into play.
void Board::HandOver(const Send& send) {
  Cell& source = *send.source;
  if (send.emptiesPile)
    source.ShowShadow(std::ranges::any_of(source.coins, [](Handle<Coin> coin) { return coin->onBoard; }));
  if (send.hiddenCoin && send.hiddenCoin->hideTube) Run(RevealHiddenCoinsUnder(send.hiddenCoin));
  if (const Coin* top = source.topCoin(); top && top->tnt) top->tnt->ActivateTNT();
  // A panel that this run broke may free a tunnel that has been waiting under it.
  for (const Handle<Cell> cell : boardCells) {
    if (cell->tunnel) cell->tunnel->PayWhatIsDue();
  }
  if (source.tunnel) source.tunnel->Refill();
  Run(AwaitLastLanding());
}

void Board::EndSend(const Send& send) { send.source->isBusy = false; }

bool Board::AreAllHoldersFilled() const {
  return std::ranges::none_of(bufferBoard->cells,
                              [](Handle<BufferCell> holder) { return holder->coins.empty(); });
}

void Board::RefreshHoldersFullWarning() {
  const bool allFilled = AreAllHoldersFilled();
  for (const Handle<BufferCell> holder : bufferBoard->cells) holder->ShowFullWarning(allFilled);
}

Routine Board::RevealHiddenCoinsUnder(Handle<Coin> coin) {
  const Cell& cell = *coin->ownerCell;
  if (cell.GetCoinByIndex(coin->index + 1)) co_return;
  Sounds::Play(SoundType::Reveal);

  // Down through the coins of its colour, past other colours, until one of them is not hidden.
  std::vector<Handle<Coin>> hidden;
  for (auto lower = cell.coins.rbegin(); lower != cell.coins.rend(); ++lower) {
    if ((*lower)->index > coin->index || (*lower)->color != coin->color) continue;
    // A coin without a tube keeps its type: making it plain would thaw ice or drop a shutter unseen.
    if (!(*lower)->hideTube) break;
    hidden.push_back(*lower);
  }
  for (const Handle<Coin> next : hidden) Coin::TakeOff(next->questionMark);

  for (const Handle<Coin> next : hidden) {
    if (!next || !next->hideTube) continue;
    SceneObject& tube = *std::exchange(next->hideTube, nullptr);
    next->SetType(CoinType::Normal);
    Tweens::Scale(tube, {Vec2(tube.localScale()), 0}, kRevealStep).SetEase(Ease::Linear);
    DestroyAfter(tube, kRevealStep);
    co_await WaitForSeconds(kRevealStep);
  }
}

}  // namespace tuppence
