/*
 * Counts the displayed figure towards the player's balance by polling it each frame, so code that
 * changes the money need not tell the bar. The effect of an arriving coin is separate and leaves
 * the figure alone.
 */
#include "game/meta/hud/money_bar.h"

#include <cmath>

#include "engine/audio/haptics.h"
#include "game/foundation/current_game.h"
#include "game/foundation/sounds.h"
#include "game/meta/shop/iap_popup.h"
#include "game/widgets/flourishes.h"

namespace tuppence {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kBumpScale = 0.8f;
constexpr float kBumpSeconds = 0.2f;

}  // namespace

void MoneyBar::Update() {
  // A change during a count waits for its end; the next count then starts from the figure shown.
  if (tween_.isActive() || virtualMoney_ == CurrentGame::money()) return;
  const double from = virtualMoney_;
  const double to = CurrentGame::money();
  tween_ = Tweens::Value(*this, 0, 1, kCountSeconds, [this, from, to](float progress) {
    // From 100 to 250, halfway shows 175. At progress 1 lerp returns `to` exactly, so the chase
    // ends.
    Display(static_cast<int>(std::lerp(from, to, double{progress})));
  });
}

void MoneyBar::ShowBalance() {
  // Otherwise a running count would overwrite the balance with its next step.
  tween_.Kill();
  Display(CurrentGame::money());
}

void MoneyBar::Display(int amount) {
  virtualMoney_ = amount;
  moneyText->SetText(std::to_string(amount));
}

void MoneyBar::MoneyAdded() {
  moneyPS->Play();
  Bump(*iconRect, kBumpScale, kBumpSeconds);
  Sounds::Play(SoundType::Coin, PitchMode::Random);
  Haptics::Vibrate(Vibration::Light);
}

void MoneyBar::IAPButtonClicked() { IAPPopup::Show("money_hud_purchase"); }

}  // namespace tuppence
