/*
 * Recomputes its object's visibility from stored state on waking and after each of two events,
 * which only say that something changed.
 */
#include "game/meta/shop/no_ads_button.h"

#include "game/meta/ads/ads_controller.h"
#include "game/meta/shop/iap_purchase_complete_handler.h"

namespace tuppence {

bool NoAdsButton::isEnabled() {
  return AdsController::isInterstitialShown() && !IAPPurchaseCompleteHandler::noAdsPurchased();
}

void NoAdsButton::Awake() {
  // Either event may have been raised before this object woke.
  SetActive();
  AdsController::OnFirstInterstitialShown().Subscribe(*this, &NoAdsButton::SetActive);
  IAPPurchaseCompleteHandler::OnNoAdsPurchased().Subscribe(*this, &NoAdsButton::SetActive);
}

void NoAdsButton::SetActive() { object().SetActive(isEnabled()); }

}  // namespace tuppence
