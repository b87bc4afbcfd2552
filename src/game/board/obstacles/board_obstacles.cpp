/*
 * Applies to the board what a move or a rescue does to ice, TNT, shutters and blocked holders. The
 * steps that follow a move look at the top coins of the piles and can leave out one cell. The
 * rescue steps first choose their piles in a const query. The questions whether a rescue would
 * free a pile use that same query, so the answer concerns the very piles that the rescue would
 * open.
 */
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

// Empty cells are left out, so callers may use each entry without a null test. The list is
// gathered before anything is hit or counted down.
Coins TopCoins(const std::vector<Handle<Cell>>& cells, const Cell* excludedCell = nullptr) {
  Coins tops;
  for (const Handle<Cell> cell : cells) {
    if (cell.get() != excludedCell && cell->topCoin()) tops.push_back(cell->topCoin());
  }
  return tops;
}

// From the top down, as far as the first coin that is not shut in.
void OpenShuttersForGood(const Cell& cell) {
  // Coins are stored from the lowest up, hence the reverse walk. With shutters on the top two
  // coins and an open third, two coins are opened and any shutter below the third stays.
  for (auto coin = cell.coins.rbegin(); coin != cell.coins.rend() && (*coin)->isShutterOn; ++coin)
    (*coin)->SetType(CoinType::Normal);
}

}  // namespace

void Board::HitFrozenCells(const Cell& excludedCell) {
  for (const Coin* top : TopCoins(boardCells, &excludedCell)) {
    // Glass over the pile shields its ice. The last cube in the list is the one at the top.
    if (top->type == CoinType::Ice && !IsAnyGlassPanelOnTop(*top))
      top->ownerCell->iceCubeList.back()->HitIce();
  }
}

void Board::DecrementTNTFuses(const Cell& excludedCell) {
  for (const Coin* top : TopCoins(boardCells, &excludedCell)) {
    // The fuse reports true on the call that blows it up, and that fails the level.
    if (top->tnt && top->tnt->DecrementTNTFuse()) LevelFailed(CoinType::Tnt);
  }
}

void Board::ShutterToggle() {
  const Coins coins = CoinsOnBoard();
  if (std::ranges::count(coins, CoinType::Shutter, &Coin::type) > 0) Sounds::Play(SoundType::Shutter);
  // One flag serves the whole board and is flipped before the coins are told, so they receive the
  // new state. The sound depends on a shutter coin being present, but the flag flips regardless.
  shutterOn_ = !shutterOn_;
  for (Coin* coin : coins) coin->ShutterToggle(shutterOn_);
}

Routine Board::BreakWithHammerCoroutine(Handle<Cell> selectedCell) {
  const Handle<BufferCell> target = bufferBoard->GetFirstBlockedCell();
  // Without a blocked holder the coin keeps its hammer.
  if (!target) co_return;
  // Only the top coin of a run of hammers shows one until now.
  Coin& carrier = *selectedCell->topCoin();
  carrier.ToggleHammerObject();
  carrier.hasHammer = false;
  // The hammer is taken off the coin before the first wait, and the coin is not touched after it,
  // since it may have moved on by then. The crate bursts after 0.8 + 0.1 + 0.3 = 1.2 seconds.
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

// A pile whose top run has the main box's colour first.
Cell* Board::IceToBreak() const {
  Coins frozen = TopCoins(boardCells);
  std::erase_if(frozen, [](const Coin* top) { return top->type != CoinType::Ice; });
  if (frozen.empty()) return nullptr;
  // If no frozen top has the wanted colour, the first frozen pile on the board is taken instead.
  const auto wanted =
      std::ranges::find_if(frozen, [this](const Coin* top) { return boxes_.IsObjective(0, top->color); });
  return (wanted == frozen.end() ? frozen.front() : *wanted)->ownerCell.get();
}

void Board::BreakRemainingIce() {
  if (Cell* pile = IceToBreak()) {
    IceCube& cube = *pile->iceCubeList.back();
    while (cube.hitsTaken < IceCube::kHitsToBreak) cube.HitIce();
  }
}

// Piles whose top run has the main box's colour first. Opening stops after a pile that is not all shutters.
std::vector<Cell*> Board::ShuttersToOpen() const {
  std::vector<Cell*> piles;
  // The first pass takes piles of the wanted colour and the second takes the rest, skipping those
  // already listed. If the first pile found is all shutters and the next has an open coin, both
  // are returned and the search ends, as the second offers a way on.
  for (const bool anyColor : {false, true}) {
    for (const Coin* top : TopCoins(boardCells)) {
      Cell& pile = *top->ownerCell;
      if (!top->isShutterOn || (!anyColor && !boxes_.IsObjective(0, top->color)) ||
          std::ranges::count(piles, &pile) > 0)
        continue;
      piles.push_back(&pile);
      if (!std::ranges::all_of(pile.coins, [](Handle<Coin> coin) { return coin->isShutterOn; })) return piles;
    }
  }
  return piles;
}

void Board::RemoveRemainingShutter() {
  for (const Cell* pile : ShuttersToOpen()) OpenShuttersForGood(*pile);
}

bool Board::CanBreakingIceFreeAPile() const {
  const Cell* pile = IceToBreak();
  return pile && pile->IsPickableOnceOpened();
}

bool Board::CanRemovingShuttersFreeAPile() const {
  return std::ranges::any_of(ShuttersToOpen(), &Cell::IsPickableOnceOpened);
}

}  // namespace tuppence
