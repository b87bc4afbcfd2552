#pragma once

#include <functional>
#include <string>

#include "sdk/common/ad_events.h"
#include "sdk/common/i_manager.h"

namespace tuppence::mosk {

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

}  // namespace tuppence::mosk
