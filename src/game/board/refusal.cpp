/*
 * Answers a refused tap by making the coins and panels in the way hop. Each Nudge method collects
 * what blocks the coin and passes it on to Hop, which lifts an object by one pile step and sets it
 * back at its resting depth.
 */
#include "game/board/refusal.h"

#include <algorithm>

#include "engine/audio/haptics.h"
#include "engine/tween/motion.h"
#include "game/board/links/rope.h"
#include "game/board/obstacles/glass_queries.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kHopDuration = 0.1f;

void Hop(SceneObject& object, float restingDepth) {
  Sequence(object)
      .Append(Tweens::LocalMoveZ(object, restingDepth + PileDepth(1), kHopDuration).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveZ(object, restingDepth, kHopDuration).SetEase(Ease::Linear));
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  // A panel that spans several cells turns up once for each of them, and must not be given two
  // hops at the same time.
  if (std::ranges::count(list, item) == 0) list.push_back(item);
}

}  // namespace

void SignalWrongTap() {
  Haptics::Vibrate(Vibration::Medium);
  Sounds::Play(SoundType::WrongTap);
}

void Refusal::NudgeCoin(Coin& coin) {
  if (!coin.onBoard) return;
  // The rope is tested before the flag is exchanged, so a coin without a rope does not use up the
  // one reddening.
  if (coin.rope && !std::exchange(ropeGoRedCalled_, true)) coin.rope->RopeGoRed();
  Hop(coin.object(), PileDepth(coin.index));
}

void Refusal::NudgeGlassPanel(GlassPanel& panel) { Hop(panel.object(), panel.restingDepth()); }

void Refusal::NudgeGlassPanelWithCoins(const Coin& coin) {
  std::vector<GlassPanel*> panels;
  for (const GlassPanel* above : GlassPanelsOnTop(*coin.ownerCell, coin.index)) {
    for (const Handle<Cell> cell : above->affectedCells) {
      // One below the panel's own index, so that the panel itself is found along with those over
      // it.
      for (GlassPanel* panel : GlassPanelsOnTop(*cell, above->index - 1)) AddOnce(panels, panel);
    }
  }
  Coins riders;
  for (GlassPanel* panel : panels) {
    NudgeGlassPanel(*panel);
    for (const Handle<Coin> rider : panel->coinsOnTop) AddOnce(riders, &*rider);
  }
  for (Coin* rider : riders) NudgeCoin(*rider);
}

void Refusal::NudgeDownTo(const Coin& coin) {
  const auto& pile = coin.ownerCell->coins;
  bool reachedColor = false;
  for (auto next = pile.rbegin(); next != pile.rend(); ++next) {
    const bool sameColor = (*next)->color == coin.color;
    // In a pile of red, blue, red, green from the bottom up, a refusal of the lowest red nudges
    // the green and the upper red, then stops at the blue.
    if (reachedColor && !sameColor) break;
    reachedColor |= sameColor;
    NudgeCoin(**next);
  }
}

}  // namespace tuppence
