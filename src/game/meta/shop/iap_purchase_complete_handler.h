#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/shop/shop_offer_config.h"

namespace tuppence {

class Level;

// Turns the items of every offer that is taken into the player's goods. Each is credited, or stored as a
// Debt, in the frame that records the purchase. It stands in the game scene, whose level flies the coins and
// the hearts.
class IAPPurchaseCompleteHandler final : public Component {
 public:
  static bool noAdsPurchased();
  // Switches the advert manager too.
  static void SetNoAdsPurchased(bool purchased);
  static Event<>& OnNoAdsPurchased();

  void Awake() override;

  void OnPurchaseComplete(const ShopOfferConfig& config, const ShopItems& items, bool result);

  Handle<Level> level;

 private:
  void Grant(const ShopItemConfig& item);
};

}  // namespace tuppence
