/*
 * Subscribes to the shop's purchase attempts and passes the items of a successful one, one by one,
 * to Grant, which picks the effect by item id. Coins and hearts go through the level, boosters and
 * infinite lives through CurrentGame. The no-ads flag is kept in the preferences, so it can be
 * read without an instance of this component.
 */
#include "game/meta/shop/iap_purchase_complete_handler.h"

#include "engine/core/global.h"
#include "engine/core/saturating.h"
#include "engine/io/prefs.h"
#include "game/foundation/current_game.h"
#include "game/meta/level/level.h"
#include "game/meta/shop/item_ids.h"
#include "game/shop/shop_controller.h"
#include "sdk/core/mosk_core.h"

namespace tuppence {
namespace {

constexpr std::string_view kNoAdsKey = "noAdsPurchased";

struct GrantEvents {
  Event<> noAdsPurchased;
};

}  // namespace

// An id that matches no branch grants nothing and reports nothing, so a new item id needs a branch
// here.
void IAPPurchaseCompleteHandler::Grant(const ShopItemConfig& item) {
  const std::string& id = item.itemID;
  if (id == ItemIDs::kNoAds) {
    // The flag must be stored before the event is raised, because NoAdsButton reads it back when
    // the event reaches it.
    SetNoAdsPurchased(true);
    OnNoAdsPurchased().Raise();
  } else if (id == ItemIDs::kCoin) {
    level->SpawnCoins(item.amount);
  } else if (id == ItemIDs::kInfiniteLife) {
    level->SpawnHeart();
    // Adds to the present value instead of replacing it, so a second purchase extends the first.
    CurrentGame::SetInfiniteLives(SaturatingSum(CurrentGame::infiniteLives(), item.amount));
  } else if (id == ItemIDs::kCoinPicker) {
    CurrentGame::ChangeBoosterCount(BoosterType::CoinPicker, item.amount);
  } else if (id == ItemIDs::kDoubleHolder) {
    CurrentGame::ChangeBoosterCount(BoosterType::DoubleHolder, item.amount);
  } else if (id == ItemIDs::kExtraHolder) {
    CurrentGame::ChangeBoosterCount(BoosterType::ExtraBuffer, item.amount);
  }
}

bool IAPPurchaseCompleteHandler::noAdsPurchased() { return Prefs::GetBool(kNoAdsKey); }

void IAPPurchaseCompleteHandler::SetNoAdsPurchased(bool purchased) {
  Prefs::SetBool(kNoAdsKey, purchased);
  mosk::MoskCore::adManager().ToggleNoAds(purchased);
}

Event<>& IAPPurchaseCompleteHandler::OnNoAdsPurchased() { return Global<GrantEvents>().noAdsPurchased; }

void IAPPurchaseCompleteHandler::Awake() {
  ShopController::PurchaseAttemptEvent().Subscribe(*this, &IAPPurchaseCompleteHandler::OnPurchaseComplete);
}

void IAPPurchaseCompleteHandler::OnPurchaseComplete(const ShopOfferConfig&, const ShopItems& items,
                                                    bool result) {
  if (!result) return;
  for (const ShopItemConfig& item : items) Grant(item);
}

}  // namespace tuppence
