/*
 * Keeps a pile's `coins` list and the coins' own `index` values together while coins are made,
 * pushed in from below, handed over or destroyed. The back of the list is the top of the pile, and
 * the pickability tests start from there. New coins come in through CreateCoin, while coins from
 * another pile come in through Receive, which changes data and leaves the scene alone.
 */
#include "game/board/cell.h"

#include <algorithm>

#include "engine/tween/motion.h"
#include "game/board/obstacles/glass_queries.h"
#include "game/board/tabletop.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kLiftDuration = 0.3f;

template <class Test>
Coins CoinsWhere(const Cell& cell, Test test) {
  Coins found;
  for (const Handle<Coin> coin : cell.coins) {
    if (test(*coin)) found.push_back(coin.get());
  }
  return found;
}

}  // namespace

// `position` serves as both the place in the list and the height, so it must lie between 0 and
// count(), and coins at or above it must have been renumbered beforehand.
Coin& Cell::CreateCoin(CoinColor coinColor, CoinType coinType, int position) {
  Coin& coin = Instantiate<Coin>(gameConfig().coinPrefab, &object());
  coin.Init(*this, coinColor, position, coinType);
  coins.insert(coins.begin() + position, coin);
  ShowShadow(true);
  return coin;
}

void Cell::AddCoin(CoinColor coinColor, CoinType coinType) {
  if (!isFull()) CreateCoin(coinColor, coinType, count());
}

void Cell::InsertCoin(CoinColor coinColor, CoinType coinType) {
  Sounds::Play(SoundType::Shutter);
  if (isFull()) return;
  // The heights move up before the new coin takes 0: a pile numbered 0, 1, 2 becomes 1, 2, 3 and
  // then gains its new 0.
  for (const Handle<Coin> coin : coins) ++coin->index;
  CreateCoin(coinColor, coinType, 0);
  for (const Handle<Coin> coin : coins) {
    // A coin in the bin still gets its new height, for ReturnFromBin to use, but its picture must
    // not be moved while it lies elsewhere.
    if (coin->inBin) continue;
    Tweens::LocalMoveZ(coin->object(), PileDepth(coin->index), kLiftDuration).SetEase(Ease::OutBack);
  }
}

void Cell::RemoveCoin(Coin* coin) {
  if (!coin) return;
  std::erase(coins, coin);
  Destroy(coin->object());
}

void Cell::ClearCell() {
  while (!coins.empty()) RemoveCoin(&*coins.back());
}

// The old pile must let go before `ownerCell` changes, as that handle is the way to it. count() is
// read before the coin is added, so a pile of three gives it index 3. Room is not tested here.
void Cell::Receive(Coin& coin) {
  std::erase(coin.ownerCell->coins, &coin);
  coin.ownerCell = this;
  coin.index = count();
  coins.emplace_back(coin);
}

Coins Cell::GetCoinListOfType(CoinType coinType) const {
  return CoinsWhere(*this, [&](const Coin& coin) { return coin.type == coinType; });
}

Coins Cell::GetHammerCoins() const {
  return CoinsWhere(*this, [](const Coin& coin) { return coin.hasHammer; });
}

// Searches by stored height instead of subscripting, because heights can have gaps and then differ
// from list places. Gives null when no coin has that height.
Coin* Cell::GetCoinByIndex(int coinIndex) const {
  const auto found = std::ranges::find_if(coins, [&](Handle<Coin> coin) { return coin->index == coinIndex; });
  return found == coins.end() ? nullptr : found->get();
}

bool Cell::IsPickable() const {
  const Coin* top = topCoin();
  return top && top->type != CoinType::Ice && !top->isShutterOn && IsPickableOnceOpened();
}

// An empty pile or glass over the top coin rules the pile out. A roped top coin also depends on
// its partner's pile, which has a top coin because the partner itself lies in it.
bool Cell::IsPickableOnceOpened() const {
  const Coin* top = topCoin();
  if (!top || IsAnyGlassPanelOnTop(*top)) return false;
  const Coin* partner = object().GetInParent<Tabletop>()->RopePartnerOf(*top);
  return !partner || (partner->ownerCell->topCoin()->type != CoinType::Ice && !partner->isShutterOn);
}

void Cell::PlaceQuestionMarks() {
  const Coins hidden = GetCoinListOfType(CoinType::Hidden);
  for (Coin* coin : hidden) Coin::TakeOff(coin->questionMark);
  // Hidden coins coloured red, red, blue give two marks: one coin width up from the first red, and
  // half a width up from the blue. `end` lies past `first`, since a coin matches its own colour,
  // so the loop advances.
  for (auto first = hidden.begin(); first != hidden.end();) {
    const auto end =
        std::find_if(first, hidden.end(), [&](const Coin* coin) { return coin->color != (*first)->color; });
    // Half way up the run.
    const Vec3 place{0, -0.02f, PileDepth(static_cast<int>(end - first)) / 2};
    Coin& lowest = **first;
    lowest.questionMark =
        Instantiate(gameConfig().questionMarkPrefab, &*lowest.hideTube).SetLocalPosition(place);
    first = end;
  }
}

void Cell::ShowShadow(bool shown) {
  if (shadow) shadow->SetActive(shown);
}

}  // namespace tuppence
