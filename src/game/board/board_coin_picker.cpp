#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/motion.h"
#include "game/board/board.h"
#include "game/board/coin_picker.h"
#include "game/board/landing.h"
#include "game/board/moves.h"
#include "game/board/obstacles/glass_queries.h"
#include "game/board/obstacles/tnt.h"
#include "game/board/refusal.h"
#include "game/board/runs.h"
#include "game/foundation/booster_kind.h"
#include "game/foundation/current_game.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSwell = 0.1f;
constexpr float kPulseRate = 5;  // radians a second
constexpr float kDropDelayPerCoin = 0.1f;

template <class T>
bool Holds(const std::vector<Handle<T>>& list, const T& item) {
  return std::ranges::count(list, item.id(), &Handle<T>::id) > 0;
}

// The coins above the picked ones drop into the gap, as far up as the next panel, which holds its own.
Routine CloseGap(Handle<Cell> cell, int pickedTop, int pickedCount) {
  const auto panels = GlassPanelsOnTop(*cell, pickedTop);
  Tween drop;
  for (const Handle<Coin> coin : cell->coins) {
    if (coin->index <= pickedTop || (!panels.empty() && coin->index >= panels.front()->index)) continue;
    coin->index -= pickedCount;
    if (coin->inBin) continue;
    drop = Tweens::LocalMoveZ(coin->object(), PileDepth(coin->index), kCoinAnimDuration)
               .SetEase(Ease::InSine)
               .SetDelay(kDropDelayPerCoin * static_cast<float>(pickedCount));
  }
  co_await WaitFor(drop);
}

}  // namespace

bool CoinPicker::Lists(const Coin& coin) const { return Holds(coins_, coin); }

void CoinPicker::Arm(const Tabletop& board, std::span<const CoinColor> colors) {
  armed_ = true;
  List(board, PickableCoins(board, colors));
}

void CoinPicker::List(const Tabletop& board, const Coins& pickable) {
  coins_.assign(pickable.begin(), pickable.end());
  bombs_.clear();
  for (const Coin* coin : pickable) {
    if (coin->tnt && !Holds(bombs_, coin->tnt->object())) bombs_.emplace_back(coin->tnt->object());
  }
  for (Coin* coin : board.CoinsOnBoard()) coin->SetDimmed(!Lists(*coin));
}

// A run lands, a padlock opens, hidden coins show their colour.
bool CoinPicker::Follow(const Tabletop& board, std::span<const CoinColor> colors) {
  const Coins pickable = PickableCoins(board, colors);
  if (std::ranges::equal(pickable, coins_, [](const Coin* a, Handle<Coin> b) { return b.get() == a; }))
    return false;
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
  for (Coin* coin : board.object().GetAllInChildren<Coin>())
    coin->object().SetLocalScale(coin->onBoard ? 1 : kLandedScale);
  for (const Handle<SceneObject> bomb : std::exchange(bombs_, {})) {
    if (bomb) bomb->SetLocalScale(1);
  }
}

void Board::ArmCoinPicker() {
  SetGlassPanelsAlpha(gameConfig().glassPanelAlphaBooster);
  picker_.Arm(*this, PickerColors());
}

std::vector<CoinColor> Board::PickerColors() const {
  const std::size_t boxes =
      std::min<std::size_t>(boxes_.colors_.size(), boosterDoubleHolderActivated_ ? 2 : 1);
  return {boxes_.colors_.begin(), boxes_.colors_.begin() + static_cast<std::ptrdiff_t>(boxes)};
}

void Board::FollowPickList() {
  if (picker_.Follow(*this, PickerColors())) host_->ShowCoinsToPick(!picker_.coins().empty());
}

void Board::DisarmCoinPicker() {
  SetGlassPanelsDefaultAlpha();
  picker_.Disarm(*this);
}

void Board::ResetCoins() { picker_.ResetScale(*this); }

void Board::PickClickedRun(Cell& cell) {
  const Coins run = GetClickedCoinGroup();
  // A box may have filled up since the picker was armed.
  if (run.empty() || (!MainBoxTakes(run.front()->color) && !SecondBoxTakes(run.front()->color))) return;
  if (const Coin* culprit = WhatHoldsPickBack(*this, run)) return RefusePick(run, *culprit);
  if (!picker_.Lists(*run.front())) return;
  const BoxSlot slot = MainBoxTakes(run.front()->color) ? BoxSlot::Main : BoxSlot::Second;

  Sounds::Play(SoundType::Reveal);
  CurrentGame::ChangeBoosterCount(BoosterType::CoinPicker, -1);
  BoosterKind::Of(BoosterType::CoinPicker).ReportUsed();
  DisarmCoinPicker();
  host_->ResetBoosterButtons();
  ResetCoins();

  const int pickedTop = run.front()->index;
  NoteRunsFreeToFollow();
  Send send = BeginSend(cell);
  send.picked = true;
  AimAtBox(send, slot);
  Collect(send, run);
  runsFreeToFollow_.clear();
  Run(CloseGap(cell, pickedTop, static_cast<int>(send.actualCoins.size())));
  Run(FlyIntoBox(std::move(send)));
}

// As a tap on the run would be refused, and the picker stays armed.
void Board::RefusePick(const Coins& run, const Coin& culprit) {
  Refusal refusal;
  for (Coin* coin : run) refusal.NudgeCoin(*coin);
  if (std::ranges::count(run, &culprit) > 0) return;
  refusal.NudgeDownTo(culprit);
  // As for a tap, only a rope's partner shows the glass that holds it.
  if (std::ranges::any_of(run, [&](const Coin* coin) { return RopePartnerOf(*coin) == &culprit; }))
    refusal.NudgeGlassPanelWithCoins(culprit);
}

}  // namespace tuppence
