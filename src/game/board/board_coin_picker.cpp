#include <algorithm>

#include "engine/tween/motion.h"
#include "game/board/board.h"
#include "game/board/landing.h"
#include "game/board/moves.h"
#include "game/board/obstacles/glass_queries.h"
#include "game/board/refusal.h"
#include "game/board/runs.h"
#include "game/foundation/booster_kind.h"
#include "game/foundation/current_game.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kDropDelayPerCoin = 0.1f;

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

void Board::ArmCoinPicker() {
  SetGlassPanelsAlpha(gameConfig().glassPanelAlphaBooster);
  picker_.Arm(*this, PickableCoins(*this, PickerColors()));
}

std::vector<CoinColor> Board::PickerColors() const {
  const std::size_t boxes =
      std::min<std::size_t>(boxes_.colors_.size(), boosterDoubleHolderActivated_ ? 2 : 1);
  return {boxes_.colors_.begin(), boxes_.colors_.begin() + static_cast<std::ptrdiff_t>(boxes)};
}

void Board::FollowPickList() {
  if (picker_.Follow(*this, PickableCoins(*this, PickerColors())))
    host_->ShowCoinsToPick(!picker_.coins().empty());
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
