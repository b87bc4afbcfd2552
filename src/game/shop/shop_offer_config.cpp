/*
 * Keeps the changing state of an offer in Prefs, under keys made from its store id, so that all
 * copies of a config share one used flag and one end time. The end is worked out when the
 * countdown first starts and is read back from then on. A later change to the offer's date or
 * duration does not move an end that is already stored.
 */
#include "game/shop/shop_offer_config.h"

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/io/prefs.h"
#include "game/shop/expiry_date.h"
#include "game/shop/shop_clock.h"

namespace tuppence {
namespace {

#ifdef __ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__
constexpr auto kPlatformItemID = &ShopOfferConfig::iosItemID;
#else
constexpr auto kPlatformItemID = &ShopOfferConfig::androidItemID;
#endif

std::string UsedKey(const ShopOfferConfig& offer) { return offer.GetStoreID() + "_IsUsed"; }
std::string EndKey(const ShopOfferConfig& offer) { return offer.GetStoreID() + "_LimitedTime"; }

// A date string wins over the duration, and an offer with neither gets kLongAgo. No value means
// that the date could not be read.
std::optional<std::int64_t> ComputeEnd(const ShopOfferConfig& offer) {
  if (offer.expireDateString.empty()) {
    return offer.offerDuration > 0 ? ShopClock::After(offer.offerDuration) : ShopClock::kLongAgo;
  }
  Log::Info("[EXPIRE] date string: '{}'", offer.expireDateString);
  const auto end = ParseExpiryDate(offer.expireDateString);
  if (end) {
    // Both times are in seconds, so an end 7200 seconds ahead is logged as 2 hours.
    Log::Info("[EXPIRE] expires in {} hours", static_cast<double>(*end - ShopClock::now()) / 3600);
  } else {
    Log::Warning("[EXPIRE] that is not a date, so the offer '{}' is unavailable", offer.offerID);
  }
  return end;
}

}  // namespace

const std::string& ShopOfferConfig::GetStoreID() const {
  const std::string& productID = this->*kPlatformItemID;
  // Without a product id for this platform the offer's own id serves. Changing the id in use also
  // changes the Prefs keys, and the offer then starts with fresh state.
  return productID.empty() ? offerID : productID;
}

bool ShopOfferConfig::isUsed() const { return Prefs::GetBool(UsedKey(*this)); }
void ShopOfferConfig::SetIsUsed(bool used) const { Prefs::SetBool(UsedKey(*this), used); }

std::int64_t ShopOfferConfig::StartExpireCountdown() const {
  if (!Prefs::HasKey(EndKey(*this))) {
    // A bad date stores nothing, so that the offer comes back once the date is corrected.
    if (const auto end = ComputeEnd(*this)) Prefs::Set(EndKey(*this), std::to_string(*end));
  }
  return limitedTimeRemaining();
}

bool ShopOfferConfig::hasLimitedTimeRunOut() const {
  return Prefs::HasKey(EndKey(*this)) && ShopClock::now() > limitedTimeRemaining();
}

bool ShopOfferConfig::StartCountdownAndCheckRunOut() const {
  if (Prefs::HasKey(EndKey(*this))) return ShopClock::now() > limitedTimeRemaining();
  // After a bad date nothing is stored and kLongAgo comes back, so the offer counts as run out for
  // now.
  return ShopClock::now() >= StartExpireCountdown();
}

void ShopOfferConfig::ForceExpireOffer() const {
  // Since the key now exists, a later StartExpireCountdown leaves this end in place.
  Prefs::Set(EndKey(*this), std::to_string(ShopClock::kLongAgo));
}

std::int64_t ShopOfferConfig::limitedTimeRemaining() const {
  // Text that is not a number counts as long past too.
  return ParseNumber<std::int64_t>(Prefs::GetString(EndKey(*this))).value_or(ShopClock::kLongAgo);
}

}  // namespace tuppence
