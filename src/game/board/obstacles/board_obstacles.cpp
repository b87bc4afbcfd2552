#include <algorithm>

#include "game/board/board.h"
#include "game/board/obstacles/glass_queries.h"
#include "game/board/obstacles/hammer.h"
#include "game/board/obstacles/ice_cube.h"
#include "game/board/obstacles/tnt.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kHammerFlight = 0.8f;
constexpr float kHammerBackswing = 0.1f;
constexpr float kHammerStrike = 0.3f;
constexpr float kHammerAftermath = 0.2f;

Coins TopCoins(const std::vector<Handle<Cell>>& cells, const Cell* excludedCell = nullptr) {
  Coins tops;
  for (const Handle<Cell> cell : cells) {
    if (cell.get() != excludedCell && cell->topCoin()) tops.push_back(cell->topCoin());
  }
  return tops;
}

// From the top down. Returns whether it reached the bottom without meeting a coin that is not shut in.
bool OpenShuttersForGood(const Cell& cell) {
  for (auto coin = cell.coins.rbegin(); coin != cell.coins.rend(); ++coin) {
    if (!(*coin)->isShutterOn) return false;
    (*coin)->SetType(CoinType::Normal);
  }
  return true;
}

}  // namespace

void Board::HitFrozenCells(const Cell& excludedCell) {
  for (const Coin* top : TopCoins(boardCells, &excludedCell)) {
    if (top->type == CoinType::Ice && !IsAnyGlassPanelOnTop(*top))
      top->ownerCell->iceCubeList.back()->HitIce();
  }
}

void Board::DecrementTNTFuses(const Cell& excludedCell) {
  for (const Coin* top : TopCoins(boardCells, &excludedCell)) {
    if (top->tnt && top->tnt->DecrementTNTFuse()) LevelFailed(CoinType::Tnt);
  }
}

void Board::ShutterToggle() {
  const Coins coins = CoinsOnBoard();
  if (std::ranges::count(coins, CoinType::Shutter, &Coin::type) > 0) Sounds::Play(SoundType::Shutter);
  shutterOn_ = !shutterOn_;
  for (Coin* coin : coins) coin->ShutterToggle(shutterOn_);
}

Routine Board::BreakWithHammerCoroutine(Handle<Cell> selectedCell) {
  const Handle<BufferCell> target = bufferBoard->GetFirstBlockedCell();
  if (!target) co_return;
  // Only the top coin of a run of hammers shows one until now.
  Coin& carrier = *selectedCell->topCoin();
  carrier.ToggleHammerObject();
  carrier.hasHammer = false;
  const Handle<Hammer> hammer = std::exchange(carrier.hammer, nullptr)->Get<Hammer>();

  target->SetBlocked(false);  // the run that carried the hammer may go there already
  hammer->GoToTargetWithAnimation(target->GetHammerTarget(), kHammerFlight);
  co_await WaitForSeconds(kHammerFlight);
  hammer->GoBackAnimation(kHammerBackswing);
  co_await WaitForSeconds(kHammerBackswing);
  hammer->SmashAnimation(kHammerStrike);
  co_await WaitForSeconds(kHammerStrike);
  Destroy(hammer->object());
  target->BreakCase();
  co_await WaitForSeconds(kHammerAftermath);
}

void Board::BreakRemainingIce() {
  Coins frozen = TopCoins(boardCells);
  std::erase_if(frozen, [](const Coin* top) { return top->type != CoinType::Ice; });
  if (frozen.empty()) return;
  const auto wanted =
      std::ranges::find_if(frozen, [this](const Coin* top) { return IsObjective(0, top->color); });
  IceCube& cube = *(wanted == frozen.end() ? frozen.front() : *wanted)->ownerCell->iceCubeList.back();
  while (cube.hitsTaken < IceCube::kHitsToBreak) cube.HitIce();
}

void Board::RemoveRemainingShutter() {
  for (const bool anyColor : {false, true}) {
    for (const Coin* top : TopCoins(boardCells)) {
      const bool due = top->isShutterOn && (anyColor || IsObjective(0, top->color));
      if (due && !OpenShuttersForGood(*top->ownerCell)) return;
    }
  }
}

}  // namespace tuppence
