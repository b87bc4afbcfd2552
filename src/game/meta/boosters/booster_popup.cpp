/*
 * Runs one popup in two forms: a free first booster with its clip, or a pack for coins. Show picks
 * the definition and ShowClass fills in the form; both forms then meet in SpawnBooster, which
 * launches one flight for each booster. The stock grows as flights land, while the popup closes by
 * its own timer. The landing code therefore holds what it needs itself and does not reach back
 * into the popup.
 */
#include "game/meta/boosters/booster_popup.h"

#include <algorithm>

#include "engine/audio/haptics.h"
#include "engine/io/prefs.h"
#include "game/board/board.h"
#include "game/foundation/booster_kind.h"
#include "game/foundation/current_game.h"
#include "game/foundation/game_config.h"
#include "game/foundation/mosk_analytics.h"
#include "game/foundation/sounds.h"
#include "game/meta/boosters/booster.h"
#include "game/meta/level/debt.h"
#include "game/meta/level/reward_flights.h"
#include "game/meta/shop/iap_popup.h"

namespace tuppence {
namespace {

constexpr float kIconInterval = 0.2f;
constexpr double kCloseDelay = 1.3;

// The kind's id is part of the stored key, so changing an id would lose its done mark.
std::string DoneKey(BoosterType type) { return "VideoTutorial_" + std::string(BoosterKind::Of(type).id); }

// What to do when one booster lands.
std::function<void()> DeliverBought(BoosterType type) {
  // The capture runs Incur when this function is called, before the flight is launched; only Pay
  // waits for the landing.
  return [debt = Debt::Incur(GoodsOf(type), 1)] { debt.Pay(); };
}

// A free one needs no debt: until it has landed, it is offered again.
std::function<void()> DeliverClaimed(BoosterType type) {
  return [type] {
    // The mark follows the credit, so the kind does not count as claimed before its booster has
    // been added.
    CurrentGame::ChangeBoosterCount(type, 1);
    BoosterKind::Of(type).MarkClaimed();
  };
}

}  // namespace

bool BoosterPopup::VideoTutorialDefinition::isDone() const { return Prefs::GetBool(DoneKey(type)); }
void BoosterPopup::VideoTutorialDefinition::SetDone(bool done) const { Prefs::SetBool(DoneKey(type), done); }

void BoosterPopup::Show(BoosterType boosterType, bool firstClaim) {
  // The definitions belong to the popup, so it has to be created before they can be searched. If
  // there is nothing to show it is destroyed again, and `activePopup` keeps its earlier value.
  auto& popup = Create<BoosterPopup>("BoosterPopup");
  const auto definition = std::ranges::find(popup.definitions, boosterType, &VideoTutorialDefinition::type);
  if (definition == popup.definitions.end() || definition->isDone()) return Destroy(popup.object());
  activePopup = popup;
  popup.ShowClass(*definition, firstClaim);
}

void BoosterPopup::ShowClass(const VideoTutorialDefinition& definition, bool firstClaim) {
  type_ = definition.type;
  firstClaim_ = firstClaim;
  unlockedPanel->SetActive(firstClaim);
  unlockTab->SetActive(firstClaim);
  buyPanel->SetActive(!firstClaim);
  if (firstClaim) {
    videoPlayer->clip = definition.video;
    videoPlayer->Play();
  }
  descriptionText->SetText(definition.message);
  boosterIconUnlock->sprite = boosterIconBuy->sprite = gameConfig().boosterSprites[static_cast<int>(type_)];
  titleText->SetText(BoosterKind::Of(type_).title);
  // Kept for OnBuyClick, so that the player is charged and the purchase is reported at the figure
  // on show.
  price_ = BoosterKind::Of(type_).price();
  costText->SetText(std::to_string(price_));
  Open();
}

void BoosterPopup::OnBuyClick() {
  // Boosters are bought here to be used at once, which a level whose end is certain no longer allows.
  if (isHiding() || board->isOutcomeCertain()) return;
  Sounds::Play(SoundType::Button);
  const BoosterKind& kind = BoosterKind::Of(type_);
  // Coins are taken before anything flies. If they do not suffice, the shop opens and this popup
  // is left as it is.
  if (!SpendCoins(price_)) {
    MoskAnalytics::CantAfford(kind.name);
    return IAPPopup::Show("booster_popup");
  }
  SpawnBooster(kPackSize, /*isClaim=*/false);
  kind.ReportBought(price_);
}

void BoosterPopup::OnClaimClick() {
  if (isHiding()) return;
  Sounds::Play(SoundType::Button);
  SpawnBooster(1, /*isClaim=*/true);
}

// A free booster is not turned down by closing its popup.
void BoosterPopup::OnCloseClick() {
  if (isHiding()) return;
  // On the claim form, closing takes the same path as claiming, so the booster still flies to its
  // button.
  if (firstClaim_) return OnClaimClick();
  HideClass();
}

void BoosterPopup::SpawnBooster(int count, bool isClaim) {
  // From the icon on show: the buy form hides the other, and a flight should set off where the player looks.
  const Image& icon = isClaim ? *boosterIconUnlock : *boosterIconBuy;
  const Handle<Booster> button = buttons[static_cast<int>(type_)];
  const Template copy{"FlyingBooster", [&icon](SceneObject& root) {
                        root.Add<RectTransform>(icon.sprite.size());
                        root.Add<Image>(icon.sprite);
                      }};
  for (int i = 0; i < count; ++i) {
    // Only the delay differs between the copies: a pack of three sets off at 0, 0.2 and 0.4
    // seconds.
    const Flight flight{.from = icon.object().position(),
                        .to = button->boosterIcon->object().position(),
                        .fromScale = 0.5f,
                        .toScale = 0.6f,
                        .delay = kIconInterval * static_cast<float>(i)};
    // Made anew for each flight, as each delivers exactly one booster; a pack incurs three debts
    // of one.
    const auto deliver = isClaim ? DeliverClaimed(type_) : DeliverBought(type_);
    flights->Launch(copy, flight, [button, deliver] {
      Sounds::Play(SoundType::LifeAdded);
      Haptics::Vibrate(Vibration::Light);
      deliver();
      button->sparklePS->Play();
    });
  }
  // Hidden only after the loop has read its position; the flying copies take its place.
  icon.object().SetActive(false);
  StepAside();
  // Counted from the launch and not from a landing: the third booster of a pack leaves at 0.4
  // seconds, 0.9 before this.
  CallAfter(*this, kCloseDelay, [this] { HideClass(); });
}

void BoosterPopup::HideClass() {
  Sounds::Play(SoundType::Button);
  Close();
}

}  // namespace tuppence
