#pragma once

#include "engine/core/log.h"
#include "game/shop/shop_controller.h"

namespace tuppence {

// A sample listener, which logs what is bought. A failed attempt bought nothing, so it logs nothing.
class Demo final : public Component {
 public:
  void Start() override { ShopController::PurchaseAttemptEvent().Subscribe(*this, LogPurchase); }

 private:
  static void LogPurchase(const ShopOfferConfig& config, const ShopItems& items, bool result) {
    if (!result) return;
    Log::Info("{} Purchased", config.offerName);
    for (const ShopItemConfig& item : items) Log::Info("{} Added To Inventory", item.itemName);
  }
};

}  // namespace tuppence
