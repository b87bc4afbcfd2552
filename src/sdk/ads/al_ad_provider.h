/*
 * Declares one provider for three advert formats, which share the start-up flag, the configuration
 * and the retry rule. Calls from the game go out through mediation(), and the answers come back
 * later as notices to the On... handlers, which raise the game's events and send reports. What
 * must outlast that gap, such as a pending callback or the wanted banner visibility, is kept in
 * the fields.
 */
#pragma once

#include "sdk/ads/ad_config.h"
#include "sdk/ads/base_ad_provider.h"
#include "services/mediation/mediation_service.h"

namespace tuppence::mosk {

// Drives the mediation service. From its start on, an interstitial and a rewarded advert are always being
// loaded or held. Before that, a show fails and a banner waits.
class ALAdProvider : public BaseAdProvider {
 public:
  void Initialize() override;
  bool IsInitCompleted() const override { return isInitialized_; }

  bool IsRewardedAvailable() const override;
  void ShowRewardedVideo(const std::string& placement, RewardedVideoResult callback) override;
  void LoadRewardedAd();

  bool IsInterstitialAvailable() const override;
  void ShowInterstitial(const std::string& placement, InterstitialVideoResult callback) override;
  void LoadInterstitial() override;

  // The placement is not used for banners; the interval is in real seconds.
  void LoadBanner(const std::string& placement, float refreshInterval) override;
  void DestroyBanner() override;
  void ToggleBanner(bool show) override;

 private:
  using AdFormat = services::AdFormat;
  using AdNotice = services::AdNotice;

  static services::IMediationService& mediation() { return services::Service<services::IMediationService>(); }
  // Counts a failed load, and gives the seconds until the next try.
  static int NextRetryDelay(int& attempt);
  // Gives an empty string for a notice without advert information.
  static std::string PlacementOf(const AdNotice& notice) { return notice.info ? notice.info->placement : ""; }

  const std::string& interstitialAdUnit() const { return adConfiguration_.appLovinIntAdUnitAndroid; }
  const std::string& rewardedAdUnit() const { return adConfiguration_.appLovinRewardedAdUnitAndroid; }
  const std::string& bannerAdUnit() const { return adConfiguration_.appLovinBannerAdUnitAndroid; }

  void OnSdkInitialized();
  void ContinueInitializationAfterConsent();
  // Serves more than one format, since the notice itself says which advert paid.
  void OnRevenuePaid(const AdNotice& notice);

  // In al_ad_provider_interstitial.cpp.
  void InitializeInterstitialAds();
  void OnInterstitialLoadedEvent(const AdNotice& notice);
  void OnInterstitialLoadFailedEvent(const AdNotice& notice);
  void OnInterstitialDisplayedEvent(const AdNotice& notice);
  void OnInterstitialAdFailedToDisplayEvent(const AdNotice& notice);
  void OnInterstitialHiddenEvent(const AdNotice& notice);
  void OnInterstitialClickedEvent(const AdNotice& notice);

  // In al_ad_provider_rewarded.cpp.
  void InitializeRewardedAds();
  void OnRewardedAdLoadedEvent(const AdNotice& notice);
  void OnRewardedAdLoadFailedEvent(const AdNotice& notice);
  void OnRewardedAdDisplayedEvent(const AdNotice& notice);
  void OnRewardedAdFailedToDisplayEvent(const AdNotice& notice);
  void OnRewardedAdReceivedRewardEvent(const AdNotice& notice);
  void OnRewardedAdHiddenEvent(const AdNotice& notice);
  void OnRewardedAdClickedEvent(const AdNotice& notice);

  // In al_ad_provider_banner.cpp.
  void InitializeBanners();
  // Before the start this only notes the request in bannerAwaitsStart_.
  void CreateBanner();
  // Also drops a waiting request and a pending refresh. It raises no event, which DestroyBanner
  // adds.
  void RemoveBanner();
  void RefreshBanner();
  // Replaces a pending refresh, so no more than one is waiting.
  void RefreshBannerAfter(float seconds);
  Routine InternalBannerRefreshRoutine(float seconds);
  void OnBannerLoaded(const AdNotice& notice);
  void OnBannerLoadFailed(const AdNotice& notice);
  void OnBannerClicked(const AdNotice& notice);

  // A copy made by Initialize; the ad units are empty until then.
  AdConfig adConfiguration_;
  // Set once the service has started and consent is settled.
  bool isInitialized_ = false;
  // Failed loads since the last good one, from which the next delay is worked out.
  int interstitialRetryAttempt_ = 0;
  int rewardedRetryAttempt_ = 0;
  int bannerRetryAttempt_ = 0;

  RewardedVideoResult lastRewardedCallback_;
  // Holds a callback while a show is pending, and a further show is refused meanwhile.
  InterstitialVideoResult lastInterstitialCallback_;
  bool lastRewardedVideoRewarded_ = false;

  // What the game last asked for, kept even without a banner and applied whenever one loads.
  bool bannerVisibility_ = false;
  float bannerRefreshInterval_ = 0;
  // True from CreateBanner to RemoveBanner, whether or not an advert has loaded.
  bool bannerCreated_ = false;
  bool bannerAwaitsStart_ = false;
  // The wait before the next banner load, after a success or a failure alike.
  RoutineHandle internalBannerRefreshRoutine_;
};

}  // namespace tuppence::mosk
