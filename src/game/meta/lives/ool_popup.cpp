/*
 * Runs the out-of-lives screen, which closes itself once the player has a life and no advert is
 * playing. Buying with coins and watching an advert both end in Refill, which books each heart as
 * a Debt, flies it to the life widget and pays the debt on landing. While such debts are
 * outstanding both buttons do nothing, so the same need cannot be paid for twice.
 */
#include "game/meta/lives/ool_popup.h"

#include "engine/audio/haptics.h"
#include "game/board/board.h"
#include "game/foundation/current_game.h"
#include "game/foundation/game_config.h"
#include "game/foundation/mosk_analytics.h"
#include "game/foundation/sounds.h"
#include "game/meta/level/debt.h"
#include "game/meta/level/level.h"
#include "game/meta/level/reward_flights.h"
#include "game/meta/level/rewarded_offer.h"
#include "game/meta/lives/life.h"
#include "game/meta/shop/iap_popup.h"

namespace tuppence {
namespace {

constexpr float kHeartSeconds = 0.5f;
// Hearts set off this far apart: the third, i = 2, waits 0.3 s, flies for 0.5 s and lands at about
// 0.8 s.
constexpr float kHeartInterval = 0.15f;
constexpr float kSingleHeartLandingScale = 0.3f;

void GreetBoughtHeart(Life* popupWidget, Life& hudWidget) {
  if (popupWidget) popupWidget->LifeAdded();
  hudWidget.LifeAdded();
  Haptics::Vibrate(Vibration::Light);
}

// Leaves the HUD's widget alone; the parameter is there so that both greeters fit the function
// pointer that Refill takes.
void GreetEarnedHeart(Life* popupWidget, Life& /*hudWidget*/) {
  if (popupWidget) popupWidget->lifePS->Play();
}

}  // namespace

void OOLPopup::Show() {
  activePopup = Create<OOLPopup>("OOLPopup");
  Sounds::Play(SoundType::Button);
  activePopup->advert->Open();
  activePopup->Open();
}

void OOLPopup::Update() {
  if (CurrentGame::lives() <= 0) {
    timerText->SetText(life->livesTimerText->text());
  } else if (!isHiding() && !advert->isWatching()) {  // a playing advert's reward has yet to be paid
    // The count is brought up to date before closing, since the popup lingers for a moment and
    // would otherwise still show the old one.
    heartCountText->SetText(std::to_string(CurrentGame::lives()));
    HideClass();
  }
}

// Hearts still in the air, bought in the shop say, are the player's already: the screen waits for them to
// land, and sells no more meanwhile.
bool OOLPopup::areHeartsOnTheirWay() { return Debt::Outstanding(Goods::Lives) > 0; }

void OOLPopup::OnBuyClick() {
  if (isHiding() || areHeartsOnTheirWay()) return;
  Sounds::Play(SoundType::Button);
  // SpendCoins is both the test and the payment. When it fails, the shop opens and this screen
  // stays as it was.
  if (!SpendCoins(gameConfig().lifeCost)) {
    MoskAnalytics::Event("ool_refill_cant_afford", MoskAnalytics::LevelAndCoins());
    return IAPPopup::Show("out_of_lives_purchase");
  }
  Refill(CurrentGame::kMaxLives, 0, GreetBoughtHeart);
  MoskAnalytics::Event("ool_refill", MoskAnalytics::LevelAndCoins());
}

void OOLPopup::OnWatchADClick() {
  if (isHiding() || areHeartsOnTheirWay()) return;
  Sounds::Play(SoundType::Button);
  advert->Watch("out_of_lives", [this](bool earned) {
    if (earned) Refill(1, kSingleHeartLandingScale, GreetEarnedHeart);
  });
}

void OOLPopup::Refill(int hearts, float landingScale, void (*greet)(Life* popupWidget, Life& hudWidget)) {
  for (int i = 0; i < hearts; ++i) {
    // Incurred before the launch, so areHeartsOnTheirWay() holds from the click itself and not
    // just from the first landing.
    const Debt debt = Debt::Incur(Goods::Lives, 1);
    const Flight flight{.from = heartGO->position(),
                        .to = life->heartInfinity->position(),
                        .toScale = landingScale,
                        .seconds = kHeartSeconds,
                        .delay = kHeartInterval * static_cast<float>(i)};
    const bool isLast = i + 1 == hearts;
    // The popup may be gone before a heart lands, so it is held by a Handle and tested at each
    // use. The debt is paid either way, and only the last heart closes the popup.
    const auto onLanding = [debt, greet, isLast, popup = Handle(*this), hud = hudLife] {
      debt.Pay();
      greet(popup ? popup->life.get() : nullptr, *hud);
      Sounds::Play(SoundType::LifeAdded);
      if (isLast && popup) popup->HideClass();
    };
    flights->Launch(gameConfig().heartPrefab, flight, onLanding);
  }
  advert->Withdraw();
  StepAside();
  if (board->isHardLevel()) level->AnnounceHardLevel();
}

void OOLPopup::HideClass() { Close({.linger = 0.1f}); }

}  // namespace tuppence
