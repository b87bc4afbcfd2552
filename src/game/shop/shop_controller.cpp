/*
 * Keeps one controller alive across scenes, flattens the configured pages into a single list of
 * offers and answers lookups by id. Initialize loads the stored data and then builds the list. The
 * pending screen stops game time while it is up.
 */
#include "game/shop/shop_controller.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "game/shop/shop_config_reader.h"
#include "services/service.h"
#include "services/store/store_service.h"

namespace tuppence {
namespace {

// Apart from the controller, so that listeners may come before it.
struct ShopEvents {
  ShopController::AttemptEvent purchaseAttempt;
  Event<const ShopController::Offers&> offersSet;
};

// The pointer leads into the list itself, so it must not be kept across InitiateOffers, which
// rebuilds that list.
const ShopOfferConfig* FindOffer(const ShopController::Offers& offers, std::string_view offerID) {
  const auto offer = std::ranges::find(offers, offerID, &ShopOfferConfig::offerID);
  return offer == offers.end() ? nullptr : &*offer;
}

}  // namespace

ShopController::AttemptEvent& ShopController::PurchaseAttemptEvent() {
  return Global<ShopEvents>().purchaseAttempt;
}

Event<const ShopController::Offers&>& ShopController::OnOffersSet() { return Global<ShopEvents>().offersSet; }

const ShopOfferConfig* ShopController::GetOffer(std::string_view offerID) {
  if (!Instance) return nullptr;
  Instance->Initialize();
  return FindOffer(offerMap(), offerID);
}

std::string ShopController::PriceText(std::string_view offerID) {
  const ShopOfferConfig* offer = GetOffer(offerID);
  return offer ? services::Service<services::IStoreService>().PriceText(offer->GetStoreID()) : "";
}

void ShopController::Awake() {
  // A later scene may bring its own controller; it removes itself and the first one stays.
  if (Instance) return DestroyComponent(*this);
  Instance = this;
  KeepAcrossScenes(object());
  Initialize();
}

void ShopController::Initialize() {
  // The flag is set before the work, so a listener that calls GetOffer while the offers are being
  // announced does not start it again.
  if (std::exchange(initialized_, true)) return;
  data_.Load();
  InitiateOffers();
}

void ShopController::InitiateOffers() {
  offerMap_.clear();
  for (const ShopPageConfig& page : shopConfigContainer.config.allPages) {
    for (const ShopPageSectionConfig& section : page.allSections) {
      for (const ShopOfferConfig& offer : section.allOffers) {
        // When an id appears more than once, the first in page and section order wins.
        if (!FindOffer(offerMap_, offer.offerID)) offerMap_.push_back(offer);
      }
    }
  }
  OnOffersSet().Raise(offerMap_);
}

void ShopController::OverrideConfigValues(std::string_view jsonData) {
  if (jsonData.empty()) return;
  // Text that does not parse becomes null, which ReadShopConfig refuses. A readable one replaces
  // everything: members it omits get their defaults, not the current values.
  if (auto config = ReadShopConfig(ParseJson(jsonData).value_or(nullptr))) {
    shopConfigContainer.config = std::move(*config);
  }
}

void ShopController::SetPending() {
  // A second call would save the scale of 0 as the one to restore, and the game would stay
  // stopped.
  if (pendingScreen_) return;
  pendingScreen_ = Instantiate(pendingScreenPrefab);
  KeepAcrossScenes(*pendingScreen_);
  tempTimescale_ = Time::scale();
  Time::SetScale(0);
}

void ShopController::ClosePending() {
  if (!pendingScreen_) return;
  Destroy(*std::exchange(pendingScreen_, nullptr));
  Time::SetScale(tempTimescale_);
}

}  // namespace tuppence
