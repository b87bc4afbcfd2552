/*
 * Runs the no-ads offer from opening to closing: the buy button only starts an attempt, and the
 * popup closes once the purchase event reports success.
 */
#include "game/meta/shop/no_ads_popup.h"

#include "game/foundation/sounds.h"
#include "game/shop/shop_controller.h"

namespace tuppence {

void NoAdsPopup::Show(bool /*isForced*/) {
  if (isOpen()) return;
  activePopup = Create<NoAdsPopup>("NoAdsPopup");
  activePopup->ShowClass();
}

void NoAdsPopup::ShowClass() {
  ShopController::PurchaseAttemptEvent().Subscribe(*this, &NoAdsPopup::OnPurchaseComplete);
  priceText->SetText(ShopController::PriceText(kNoAdsOfferId));
  Sounds::Play(SoundType::Button);
  Open();
}

void NoAdsPopup::OnBuyClick() {
  Sounds::Play(SoundType::Button);
  ShopController::TryGettingOffer(kNoAdsOfferId, "NoAdsPopup");
}

void NoAdsPopup::OnPurchaseComplete(const ShopOfferConfig& config, const ShopItems&, bool result) {
  // The event is raised for other offers and failed attempts too, and those must leave the popup
  // open.
  if (result && config.offerID == kNoAdsOfferId) HideClass();
}

void NoAdsPopup::OnNotNowClick() {
  // Ignores further taps while the closing is under way.
  if (isHiding()) return;
  Sounds::Play(SoundType::Button);
  HideClass();
}

void NoAdsPopup::HideClass() { Close(); }

}  // namespace tuppence
