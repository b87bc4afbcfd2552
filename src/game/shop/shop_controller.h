#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "game/shop/shop_config.h"
#include "game/shop/shop_data.h"

namespace tuppence {

// Whether an offer may be taken, and if not, why.
enum class OfferStatus { Available, Owned, Locked, Expired };

// Knows the offers, decides which may be taken, takes them and records that. What their items are worth is
// for the listeners to say. It lasts from its first scene to the end of the run.
class ShopController final : public Component {
 public:
  using Offers = std::vector<ShopOfferConfig>;
  // The offer, the items to grant, and whether it was taken. A failed attempt has no items.
  using AttemptEvent = Event<const ShopOfferConfig&, const ShopItems&, bool>;
  using PurchaseAttemptEventHandler = AttemptEvent::Handler;
  // Called for store offers only, after the event. It may come in a later scene, so capture handles.
  using StoreCallback = std::function<void(bool obtained)>;

  static inline Handle<ShopController> Instance;

  explicit ShopController(ShopConfigContainer container) : shopConfigContainer(std::move(container)) {}

  static AttemptEvent& PurchaseAttemptEvent();
  static Event<const Offers&>& OnOffersSet();
  static bool initialized() { return Instance && Instance->initialized_; }

  // Each id once, in the order of the configuration.
  static const Offers& offerMap() { return Instance->offerMap_; }
  // Null for an unknown id.
  static const ShopOfferConfig* GetOffer(std::string_view offerID);
  // What the store asks for the offer; empty when it does not sell it.
  static std::string PriceText(std::string_view offerID);

  // In shop_controller_account.cpp. The first look at an unlocked offer starts its countdown, if it has one.
  static OfferStatus StatusOf(const ShopOfferConfig& offer);
  static bool IsOfferAvailable(const ShopOfferConfig& offer) {
    return StatusOf(offer) == OfferStatus::Available;
  }
  // Null when nothing locks the offer; else the id of the first prerequisite that does.
  static const std::string* FindUnmetPrerequisite(const ShopOfferConfig& offer);
  static ShopItems GetAvailableItems(const ShopOfferConfig& offer);
  static bool DoesAccountContainsOffer(const ShopOfferConfig& offer);
  static bool DoesAccountContainsItem(const ShopItemConfig& item);
  static std::vector<ShopData::Transaction> GetAllTransactions();

  // In shop_controller_purchases.cpp. `source` names the screen that asks.
  static void TryGettingOffer(const ShopOfferConfig& offer, std::string_view source,
                              StoreCallback callback = {});
  static void TryGettingOffer(std::string_view offerID, std::string_view source, StoreCallback callback = {});

  void Awake() override;
  void Initialize();
  void InitiateOffers();
  // The offers follow at the next InitiateOffers. A text that cannot be read changes nothing.
  void OverrideConfigValues(std::string_view jsonData);
  // Stops the game behind a waiting screen, and lets it go on.
  void SetPending();
  void ClosePending();

  ShopConfigContainer shopConfigContainer;
  Template pendingScreenPrefab;

 private:
  static void Grant(const ShopOfferConfig& offer, const char* purchaseType);
  static void BuyFromStore(const ShopOfferConfig& offer, StoreCallback callback);

  Offers offerMap_;
  ShopData data_;
  bool initialized_ = false;
  Handle<SceneObject> pendingScreen_;
  float tempTimescale_ = 1;
};

}  // namespace tuppence
