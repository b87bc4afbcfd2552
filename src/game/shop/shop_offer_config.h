#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/shop/shop_item_config.h"

namespace tuppence {

// Something that the shop offers: how it is paid for, when it may be taken, and what it grants.
struct ShopOfferConfig {
  std::string offerName;
  std::string offerID;
  std::string androidItemID;
  std::string iosItemID;
  std::string adjustToken;

  bool isFree = false;
  bool isRewarded = false;  // of a free offer: paid for by watching an advert
  bool usesInGameCurrency = false;
  int inGameCurrencyAmount = 0;

  bool isLimited = false;                       // one use
  float offerDuration = 0;                      // seconds from the first availability check; 0: no limit
  std::string expireDateString;                 // "dd/MM/yyyy HH:mm:ss.ff", local; wins over the duration
  std::vector<std::string> prerequisiteOffers;  // each must be taken or have expired first

  std::string spriteName;
  std::string prefabName;
  bool hideInShop = false;
  std::string calloutString;
  int bonusPercentage = -1;  // -1: none
  Color themeColor;

  ShopItems allItems;

  ShopOfferConfig CloneConfig() const { return *this; }
  // The product's id in this platform's store. The state below is stored under it.
  const std::string& GetStoreID() const;

  bool isUsed() const;
  void SetIsUsed(bool used) const;

  // Times are Unix seconds of the device's clock.
  bool isLimitedInTime() const { return offerDuration > 0 || !expireDateString.empty(); }
  // Stores the end unless one is stored, and returns it.
  std::int64_t StartExpireCountdown() const;
  // A countdown that has begun has run out.
  bool hasLimitedTimeRunOut() const;
  // Starts the countdown unless it has begun, as when the offer is first shown, and says whether it has run
  // out.
  bool StartCountdownAndCheckRunOut() const;
  // The two under the name they are known by.
  bool IsLimitedTimeFinished(bool startCountdown) const {
    return startCountdown ? StartCountdownAndCheckRunOut() : hasLimitedTimeRunOut();
  }
  void ForceExpireOffer() const;
  // The stored end, despite the name; long past when there is none.
  std::int64_t limitedTimeRemaining() const;
};

}  // namespace tuppence
