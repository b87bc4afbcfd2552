// Taking an offer: at once, for an advert, or from the store.

#include "engine/core/log.h"
#include "game/shop/shop_controller.h"
#include "sdk/core/mosk_core.h"
#include "services/service.h"
#include "services/store/store_service.h"

namespace tuppence {
namespace {

// The event takes an offer, the items granted and whether it worked, so a failed attempt carries
// an empty list and false.
void AnnounceFailure(const ShopOfferConfig& offer) {
  ShopController::PurchaseAttemptEvent().Raise(offer.CloneConfig(), {}, false);
}

}  // namespace

void ShopController::TryGettingOffer(std::string_view offerID, std::string_view source,
                                     StoreCallback callback) {
  if (const ShopOfferConfig* offer = GetOffer(offerID)) {
    return TryGettingOffer(*offer, source, std::move(callback));
  }
  Log::Warning("[SHOP] {} asked for the unknown offer '{}'", source, offerID);
  // Only the id is known here, so the listeners get a config whose other fields keep their
  // defaults.
  AnnounceFailure({.offerID = std::string(offerID)});
}

// The branches are tried in order, so a free offer goes to the advert or straight to Grant and
// never reaches the store.
void ShopController::TryGettingOffer(const ShopOfferConfig& offer, std::string_view source,
                                     StoreCallback callback) {
  if (!IsOfferAvailable(offer)) {
    Log::Info("[SHOP] {} asked for '{}', which is not available", source, offer.offerID);
    AnnounceFailure(offer);
  } else if (offer.isFree && offer.isRewarded) {
    // The answer can come after this call has returned, so the lambda holds its own copy of the
    // offer rather than the reference.
    mosk::MoskCore::adManager().ShowRewardedVideo("shop_daily", [offer](bool earned) {
      if (earned) Grant(offer, "rewarded");
    });
  } else if (offer.isFree) {
    Grant(offer.CloneConfig(), "free");
  } else if (!offer.usesInGameCurrency) {
    BuyFromStore(offer, std::move(callback));
  }
}

void ShopController::BuyFromStore(const ShopOfferConfig& offer, StoreCallback callback) {
  // What is paid for is granted, even if its time ran out while the player was deciding.
  const auto onAnswer = [offer, callback = std::move(callback)](bool obtained) {
    if (obtained) {
      Grant(offer, "iap");
    } else {
      AnnounceFailure(offer);
    }
    // The callback may be empty. It runs after Grant, so a caller told true finds the transaction
    // already recorded.
    if (callback) callback(obtained);
  };
  services::Service<services::IStoreService>().Purchase(offer.GetStoreID(), *Instance, onAnswer);
}

void ShopController::Grant(const ShopOfferConfig& offer, const char* purchaseType) {
  // First, or the offer's own limited items would count as owned already.
  const ShopItems items = GetAvailableItems(offer);
  // This is written to storage before the event is raised, so the purchase is on record before
  // listeners are told of it.
  Instance->data_.AddTransaction(offer.offerID);
  PurchaseAttemptEvent().Raise(offer, items, true);
  // The flag is stored under the store id, while the transaction goes by offerID, so offers that
  // share a product also share the flag.
  offer.SetIsUsed(true);
  mosk::MoskCore::analyticsManager().LogEvent("shop_purchase",
                                              {{"offer_id", offer.offerID}, {"purchase_type", purchaseType}});
}

}  // namespace tuppence
