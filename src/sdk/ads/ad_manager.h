#pragma once

#include "sdk/ads/base_ad_provider.h"
#include "sdk/common/base_initializer.h"

namespace tuppence::mosk {

// Passes the game's calls to the provider made from the first template in the resource folder "AdProviders",
// and adds the no-ads switch, the attempt events and the revenue tiers.
class AdManager : public BaseInitializer, public IAdManager {
 public:
  MoskModuleKey moduleKey() const override { return MoskModuleKey::AdManager; }
  std::vector<MoskModuleKey> moduleDependencies() const override {
    return {MoskModuleKey::ConsentInitializer};
  }

  void Initialize() override;
  void Dispose() override { events().ImpressionSuccess.Unsubscribe(*this); }
  bool IsInitalized() const override { return isInitialized_; }
  AdEvents& events() override { return provider_->events(); }

  bool IsRewardedAvailable() const override { return provider_->IsRewardedAvailable(); }
  void ShowRewardedVideo(const std::string& placement, RewardedVideoResult callback) override;

  bool IsInterstitialAvailable() const override { return !noAds_ && provider_->IsInterstitialAvailable(); }
  void ShowInterstitial(const std::string& placement, InterstitialVideoResult callback) override;
  void LoadInterstitial() override;

  void LoadBanner(const std::string& placement, float bannerRefreshInterval) override;
  void DestroyBanner() override { provider_->DestroyBanner(); }
  void ToggleBanner(bool show) override;

  // Switching on is stored; switching off lasts for this run only.
  void ToggleNoAds(bool noAds) override;
  bool NoAdsEnabled() const override { return noAds_; }

 private:
  void GatherProviders();
  void InitStep() override;
  void OnProviderInitialized();

  bool isInitialized_ = false;
  bool noAds_ = false;
  Handle<BaseAdProvider> provider_;
};

}  // namespace tuppence::mosk
