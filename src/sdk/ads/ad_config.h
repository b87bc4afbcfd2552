#pragma once

#include <string>

namespace tuppence::mosk {

// This build reads the mediation key, one platform's three ad units and the refresh switch; the asset carries
// the rest for other platforms and services. The keys must never reach the log.
struct AdConfig {
  static constexpr const char* kPath = "MoskConfigs/AdConfiguration";

  std::string ironSourceAppKeyIOS;
  std::string ironSourceAdQualityAppKeyIOS;
  std::string ironSourceAppKeyAndroid;
  std::string ironSourceAdQualityAppKeyAndroid;
  std::string appLovinSdkKey;
  std::string appLovinIntAdUnitAndroid;
  std::string appLovinRewardedAdUnitAndroid;
  std::string appLovinBannerAdUnitAndroid;
  std::string appLovinIntAdUnitIOS;
  std::string appLovinRewardedAdUnitIOS;
  std::string appLovinBannerAdUnitIOS;
  std::string gADApplicationIdentifierIOS;
  std::string gADApplicationIdentifierAndroid;
  bool useMediationAutoRefresh = false;  // otherwise the provider refreshes the banner itself
};

}  // namespace tuppence::mosk
