#pragma once

#include "engine/ui/text.h"
#include "game/shop/shop_offer_config.h"
#include "game/widgets/popup.h"

namespace tuppence {

// Offers no-ads, and stays until it is bought or turned down.
class NoAdsPopup final : public Popup {
 public:
  static constexpr std::string_view kNoAdsOfferId = "no_ads";

  static inline Handle<NoAdsPopup> activePopup;

  // `isForced`: the advert policy asks, not the player. The popup is the same, and never opens over itself.
  static void Show(bool isForced);
  static bool isOpen() { return activePopup && !activePopup->isHiding(); }

  void OnBuyClick();
  void OnNotNowClick();
  void HideClass();

  Handle<Text> priceText;

 private:
  void ShowClass();
  void OnPurchaseComplete(const ShopOfferConfig& config, const ShopItems& items, bool result);
};

}  // namespace tuppence
