/*
 * Runs the shop window: it deals the offers out to a fixed row of slots and refreshes them all
 * whenever a purchase is attempted or an offer expires. Offers may arrive after the window is
 * created, in which case it waits for them. The layout is adjusted again after either the slots or
 * the no-ads state change.
 */
#include "game/meta/shop/iap_popup.h"

#include "engine/core/log.h"
#include "game/foundation/current_game.h"
#include "game/foundation/sounds.h"
#include "game/meta/hud/money_bar.h"
#include "game/meta/lives/ool_popup.h"
#include "game/meta/shop/iap_offer.h"
#include "game/meta/shop/iap_purchase_complete_handler.h"
#include "game/widgets/layouts.h"

namespace tuppence {
namespace {

constexpr float kRoomForBanner = 200;

}  // namespace

void IAPPopup::Show(std::string_view source) {
  if (isOpen()) return;
  Log::Debug("[SHOP] Opened by {}", source);
  activePopup = Create<IAPPopup>("IAPPopup");
  activePopup->ShowClass();
}

void IAPPopup::Awake() {
  if (IAPPurchaseCompleteHandler::noAdsPurchased()) DisableNoAds();
  if (ShopController::initialized()) {
    SetOffers(ShopController::offerMap());
  } else {
    ShopController::OnOffersSet().Subscribe(*this, &IAPPopup::SetOffers);
  }
}

void IAPPopup::ShowClass() {
  IAPPurchaseCompleteHandler::OnNoAdsPurchased().Subscribe(*this, &IAPPopup::DisableNoAds);
  // Coins that land on the HUD's money bar count up on the popup's own bar as well.
  hudMoney->CoinLanded.Subscribe(*money, &MoneyBar::MoneyAdded);
  // One offer's end may unlock another.
  ShopController::PurchaseAttemptEvent().Subscribe(*this, [this](const auto&...) { RefreshOffers(); });
  for (const Handle<IAPOffer> slot : offers) slot->Expired.Subscribe(*this, &IAPPopup::RefreshOffers);
  Sounds::Play(SoundType::Button);
  Open();
}

void IAPPopup::SetOffers(const std::vector<ShopOfferConfig>& list) {
  // One list is enough: once it is here, the popup stops listening for more.
  ShopController::OnOffersSet().Unsubscribe(*this);
  for (std::size_t i = 0; i < offers.size(); ++i) {
    // With six slots and four offers the last two slots are hidden; offers beyond the last slot
    // are not shown.
    if (i < list.size()) {
      offers[i]->SetOffer(list[i]);
    } else {
      offers[i]->object().SetActive(false);
    }
  }
  layoutGroup->SetChildrenList();
  AdjustLayout();
}

void IAPPopup::RefreshOffers() {
  for (const Handle<IAPOffer> slot : offers) {
    // A slot hidden by SetOffers was never given an offer, so there is nothing to refresh in it.
    if (slot->isActive()) slot->Refresh();
  }
}

void IAPPopup::DisableNoAds() {
  if (noAdsParent) noAdsParent->SetActive(false);
  AdjustLayout();
}

void IAPPopup::SetBanner() {
  extraHeight_ = IAPPurchaseCompleteHandler::noAdsPurchased() ? 0 : kRoomForBanner;
}

void IAPPopup::AdjustLayout() {
  SetBanner();
  layoutGroup->AdjustLayout(extraHeight_);
}

void IAPPopup::HideClass() {
  Sounds::Play(SoundType::Button);
  // With infinite lives running by now, the out-of-lives screen has no reason to stay and closes
  // along with the shop.
  if (OOLPopup::isOpen() && CurrentGame::infiniteLives() > 0) OOLPopup::activePopup->HideClass();
  Close();
}

}  // namespace tuppence
