/*
 * Tracks which coins and bombs an armed picker highlights. Arm fills the lists, Follow refreshes
 * them when the board's answer changes, and Pulse scales what they hold. Disarm ends the dimming
 * but not the swelling: ResetScale does that, using the bombs still listed.
 */
#include "game/board/coin_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "game/board/landing.h"
#include "game/board/obstacles/tnt.h"
#include "game/board/tabletop.h"

namespace tuppence {
namespace {

// The scale swings between 1.0 and 1.2, once in about 1.26 seconds (2π / 5).
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSwell = 0.1f;
constexpr float kPulseRate = 5;  // radians a second

template <class T>
bool Holds(const std::vector<Handle<T>>& list, const T& item) {
  return std::ranges::count(list, item.id(), &Handle<T>::id) > 0;
}

}  // namespace

bool CoinPicker::Lists(const Coin& coin) const { return Holds(coins_, coin); }

void CoinPicker::Arm(const Tabletop& board, const Coins& pickable) {
  armed_ = true;
  List(board, pickable);
}

void CoinPicker::List(const Tabletop& board, const Coins& pickable) {
  coins_.assign(pickable.begin(), pickable.end());
  bombs_.clear();
  for (const Coin* coin : pickable) {
    // Several coins can share a bomb, which is listed once.
    if (coin->tnt && !Holds(bombs_, coin->tnt->object())) bombs_.emplace_back(coin->tnt->object());
  }
  // Must follow the filling of `coins_`, because Lists looks there.
  for (Coin* coin : board.CoinsOnBoard()) coin->SetDimmed(!Lists(*coin));
}

// A run lands, a padlock opens, hidden coins show their colour.
bool CoinPicker::Follow(const Tabletop& board, const Coins& pickable) {
  // Order counts: the same coins in another order are a change.
  if (std::ranges::equal(pickable, coins_, [](const Coin* a, Handle<Coin> b) { return b.get() == a; }))
    return false;
  // Must come before List replaces `bombs_`, or a bomb that drops out would keep its swollen size.
  ResetScale(board);
  List(board, pickable);
  return true;
}

void CoinPicker::Disarm(const Tabletop& board) {
  armed_ = false;
  coins_.clear();
  for (Coin* coin : board.object().GetAllInChildren<Coin>()) coin->SetDimmed(false);
}

void CoinPicker::Pulse() const {
  // Depth stays at 1, so a pulsing coin does not grow into its neighbours along the pile.
  const Vec3 scale{Vec2(kPulseScale + kPulseSwell * static_cast<float>(std::sin(Time::time() * kPulseRate))),
                   1};
  for (const Handle<Coin> coin : coins_) {
    if (coin) coin->object().SetLocalScale(scale);
  }
  for (const Handle<SceneObject> bomb : bombs_) {
    if (bomb) bomb->SetLocalScale(scale);
  }
}

void CoinPicker::ResetScale(const Tabletop& board) {
  // A coin that has left the board returns to its smaller landed size, not to 1.
  for (Coin* coin : board.object().GetAllInChildren<Coin>())
    coin->object().SetLocalScale(coin->onBoard ? 1 : kLandedScale);
  for (const Handle<SceneObject> bomb : std::exchange(bombs_, {})) {
    if (bomb) bomb->SetLocalScale(1);
  }
}

}  // namespace tuppence
