#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "sdk/common/managers.h"

// What the game and the advert manager can do with adverts, and what they hear of them.
namespace tuppence::mosk {

enum class AdRevenueSource { IronSource, AppLovinMAX };

// A paid showing of an advert.
struct ImpressionData {
  AdRevenueSource source = AdRevenueSource::IronSource;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adunit;
  std::string placement;
};

struct AdEvents {
  Event<bool> RewardedVideoAvailabilityChanged;
  Event<> RewardedVideoOpened;
  Event<bool> RewardedVideoClosed;                  // whether the reward was earned
  Event<const std::string&> RewardedVideoRewarded;  // the placement
  Event<const std::string&> RewardedVideoClicked;   // the placement

  Event<> InterstitialReady;
  Event<> InterstitialLoadFailed;
  Event<> InterstitialOpened;
  Event<bool> InterstitialClosed;  // false when it could not be displayed
  Event<> InterstitialClicked;

  Event<> BannerLoaded;
  Event<> BannerLoadFailed;
  Event<> BannerClicked;
  Event<> BannerLeftApplication;
  Event<bool> BannerVisibilityChanged;

  Event<const ImpressionData&> ImpressionSuccess;
};

// Each is called once, when the advert has closed or failed, and may be null. An advert can outlast the scene
// that asked for it, so capture handles.
using RewardedVideoResult = std::function<void(bool earned)>;
using InterstitialVideoResult = std::function<void(bool success)>;

// What can be done with adverts. The advert manager offers it to the game, and a provider to the manager.
class IAdOperations {
 public:
  virtual ~IAdOperations() = default;

  virtual AdEvents& events() = 0;

  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement, RewardedVideoResult callback) = 0;

  virtual bool IsInterstitialAvailable() const = 0;
  virtual void ShowInterstitial(const std::string& placement, InterstitialVideoResult callback) = 0;
  virtual void LoadInterstitial() = 0;

  // Creates the banner unless it exists. The interval is in seconds.
  virtual void LoadBanner(const std::string& placement, float bannerRefreshInterval) = 0;
  virtual void DestroyBanner() = 0;
  virtual void ToggleBanner(bool show) = 0;
};

class IAdManager : public IManager, public IAdOperations {
 public:
  // No-ads removes interstitials and the banner. Rewarded adverts stay.
  virtual void ToggleNoAds(bool noAds) = 0;
  virtual bool NoAdsEnabled() const = 0;
};

// Drives one advert service for the advert manager.
class IAdProvider : public IAdOperations {
 public:
  Event<> Initialized;

  virtual void Initialize() = 0;
  virtual bool IsInitCompleted() const = 0;

  void FireRewardedClosedEvent(bool success) { events().RewardedVideoClosed.Raise(success); }
  void FireInterstitialClosedEvent(bool success) { events().InterstitialClosed.Raise(success); }
};

}  // namespace tuppence::mosk
