// What the player owns, and so what is left to take.

#include <algorithm>

#include "game/shop/shop_controller.h"

namespace tuppence {

// The order matters: the countdown check comes last because asking starts the countdown, which
// must not happen for an owned or locked offer.
OfferStatus ShopController::StatusOf(const ShopOfferConfig& offer) {
  if (offer.isLimited && DoesAccountContainsOffer(offer)) return OfferStatus::Owned;
  // Also covers an offer whose items are all limited and already owned through other offers.
  if (GetAvailableItems(offer).empty()) return OfferStatus::Owned;
  if (FindUnmetPrerequisite(offer)) return OfferStatus::Locked;
  if (offer.isLimitedInTime() && offer.StartCountdownAndCheckRunOut()) return OfferStatus::Expired;
  return OfferStatus::Available;
}

const std::string* ShopController::FindUnmetPrerequisite(const ShopOfferConfig& offer) {
  for (const std::string& id : offer.prerequisiteOffers) {
    const ShopOfferConfig* earlier = GetOffer(id);
    // A prerequisite is met when it was bought or its limited time has run out, so a missed offer
    // does not block its successors for good. An id that is not configured keeps the offer locked.
    if (!earlier || !(DoesAccountContainsOffer(*earlier) || earlier->hasLimitedTimeRunOut())) return &id;
  }
  return nullptr;
}

ShopItems ShopController::GetAvailableItems(const ShopOfferConfig& offer) {
  ShopItems items = offer.allItems;
  std::erase_if(items, [](const auto& item) { return item.isLimited && DoesAccountContainsItem(item); });
  return items;
}

bool ShopController::DoesAccountContainsOffer(const ShopOfferConfig& offer) {
  // GetOffer comes first because it is null without an instance, which keeps the next line from
  // using one.
  return GetOffer(offer.offerID) &&
         std::ranges::count(Instance->data_.transactionsContainer.allTransactions, offer.offerID,
                            &ShopData::TransactionData::offerID) > 0;
}

bool ShopController::DoesAccountContainsItem(const ShopItemConfig& item) {
  // Items are not recorded themselves: one counts as owned when any configured offer that contains
  // it was bought.
  return std::ranges::any_of(offerMap(), [&](const ShopOfferConfig& offer) {
    return std::ranges::count(offer.allItems, item.itemID, &ShopItemConfig::itemID) > 0 &&
           DoesAccountContainsOffer(offer);
  });
}

std::vector<ShopData::Transaction> ShopController::GetAllTransactions() {
  std::vector<ShopData::Transaction> transactions;
  for (const auto& [offerID, completedAt] : Instance->data_.transactionsContainer.allTransactions) {
    // Purchases of offers that are no longer configured are left out.
    if (const ShopOfferConfig* offer = GetOffer(offerID)) transactions.push_back({*offer, completedAt});
  }
  return transactions;
}

}  // namespace tuppence
