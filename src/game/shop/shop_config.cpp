/*
 * Keeps a section's rotation end and cached offers in the preferences, under its name plus a
 * suffix, so sections of the same name share them.
 */
#include "game/shop/shop_config.h"

#include "engine/core/parse.h"
#include "engine/io/prefs.h"
#include "game/shop/shop_clock.h"

namespace tuppence {
namespace {

constexpr const char* kEndOfRotationSuffix = "_EndOfRotation";
constexpr const char* kCachedOffersSuffix = "_CachedOffers";

}  // namespace

std::int64_t ShopPageSectionConfig::endOfRotation() const {
  if (rotationDuration == kNoRotation) return 0;
  const std::string key = sectionName + kEndOfRotationSuffix;
  // Only the first call fixes the end; later calls return the same time, even once it has passed,
  // until ResetEndOfRotation deletes the key.
  if (!Prefs::HasKey(key)) Prefs::Set(key, std::to_string(ShopClock::After(rotationDuration)));
  return ParseNumber<std::int64_t>(Prefs::GetString(key)).value_or(0);
}

void ShopPageSectionConfig::ResetEndOfRotation() const {
  Prefs::DeleteKey(sectionName + kEndOfRotationSuffix);
}

std::string ShopPageSectionConfig::cachedOffers() const {
  return Prefs::GetString(sectionName + kCachedOffersSuffix);
}

void ShopPageSectionConfig::SetCachedOffers(std::string offers) const {
  Prefs::Set(sectionName + kCachedOffersSuffix, std::move(offers));
}

}  // namespace tuppence
