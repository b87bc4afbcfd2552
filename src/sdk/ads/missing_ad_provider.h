#pragma once

#include "sdk/ads/base_ad_provider.h"

namespace tuppence::mosk {

// Stands in when the project has no provider. It never starts, has no adverts, and fails every show.
class MissingAdProvider : public BaseAdProvider {
 public:
  void Initialize() override {}
  bool IsInitCompleted() const override { return false; }

  bool IsRewardedAvailable() const override { return false; }
  void ShowRewardedVideo(const std::string&, RewardedVideoResult callback) override {
    CloseRewarded(false, callback);
  }

  bool IsInterstitialAvailable() const override { return false; }
  void ShowInterstitial(const std::string&, InterstitialVideoResult callback) override {
    if (!SkipInterstitialUnderNoAds(callback)) CloseInterstitial(false, callback);
  }
  void LoadInterstitial() override {}

  void LoadBanner(const std::string&, float) override {}
  void DestroyBanner() override {}
  void ToggleBanner(bool) override {}
};

}  // namespace tuppence::mosk
