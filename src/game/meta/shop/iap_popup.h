#pragma once

#include <string_view>
#include <vector>

#include "game/shop/shop_offer_config.h"
#include "game/widgets/popup.h"

namespace tuppence {

class AdjustingVerticalLayoutGroup;
class IAPOffer;
class MoneyBar;

// The shop.
class IAPPopup final : public Popup {
 public:
  static inline Handle<IAPPopup> activePopup;

  // `source` names what sent the player here. The shop never opens over itself.
  static void Show(std::string_view source);
  static bool isOpen() { return activePopup && !activePopup->isHiding(); }

  void Awake() override;

  // One to a slot, as far as there are slots. Spare ones are hidden.
  void SetOffers(const std::vector<ShopOfferConfig>& list);
  void DisableNoAds();
  // Decides how much room the banner needs below the list.
  void SetBanner();
  void HideClass();

  std::vector<Handle<IAPOffer>> offers;
  Handle<SceneObject> noAdsParent;  // optional
  Handle<AdjustingVerticalLayoutGroup> layoutGroup;
  Handle<MoneyBar> money;
  Handle<MoneyBar> hudMoney;  // the HUD's, whose arriving coins the shop's counter follows

 private:
  void ShowClass();
  void RefreshOffers();
  void AdjustLayout();

  float extraHeight_ = 0;
};

}  // namespace tuppence
