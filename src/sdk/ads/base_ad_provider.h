#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/common/adverts.h"

namespace tuppence::mosk {

class BaseAdProvider : public Component, public IAdProvider {
 public:
  AdEvents& events() override { return events_; }

 protected:
  // The end of a show: raises the format's closed event, and then tells the caller.
  void CloseRewarded(bool earned, const RewardedVideoResult& callback);
  void CloseInterstitial(bool success, const InterstitialVideoResult& callback);
  // Under no-ads an interstitial closes at once, successfully. True when it has.
  bool SkipInterstitialUnderNoAds(const InterstitialVideoResult& callback);

 private:
  AdEvents events_;
};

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
