#pragma once

#include "game/board/obstacles/glass_panel.h"

namespace tuppence {

// The buzz and the sound of a tap that breaks a rule.
void SignalWrongTap();

// The answer to one refused tap: it signals, and then wobbles whatever stands in the way. It signals once
// even when glass wobbles too, since a second buzz would read as a second mistake.
class Refusal {
 public:
  Refusal() { SignalWrongTap(); }

  // The first roped coin to wobble turns its rope red.
  void NudgeCoin(Coin& coin);
  static void NudgeGlassPanel(GlassPanel& panel);
  // Every panel above the coin, the panels above those, and the coins on them all.
  void NudgeGlassPanelWithCoins(const Coin& coin);
  // From the top of the coin's pile down to the end of the first stretch of its colour.
  void NudgeDownTo(const Coin& coin);

 private:
  bool ropeGoRedCalled_ = false;
};

}  // namespace tuppence
