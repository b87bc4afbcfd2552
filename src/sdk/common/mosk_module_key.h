/*
 * Numbers the SDK's modules and gives each number a readable name.
 */
#pragma once

#include <string_view>

namespace tuppence::mosk {

enum class MoskModuleKey {
  Custom = 0,
  AdManager = 1,
  AnalyticsManager = 2,
  ConsentInitializer = 3,
  RemoteConfigManager = 4,
  FirebaseWrapper = 6,   // starts the analytics service
  AppsFlyerWrapper = 7,  // attribution
  FacebookWrapper = 8,   // starts the social service
  GameAnalyticsWrapper = 9,
};

constexpr std::string_view NameOf(MoskModuleKey key) {
  // Indexed by the enum's value, so the gap at 5 needs a filler: without it FirebaseWrapper, 6,
  // would read as AppsFlyerWrapper. A new key needs its name at the matching position.
  constexpr std::string_view kNames[] = {
      "Custom", "AdManager",       "AnalyticsManager", "ConsentInitializer", "RemoteConfigManager",
      "5",      "FirebaseWrapper", "AppsFlyerWrapper", "FacebookWrapper",    "GameAnalyticsWrapper"};
  return kNames[static_cast<int>(key)];
}

}  // namespace tuppence::mosk
