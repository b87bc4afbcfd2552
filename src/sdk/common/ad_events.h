#pragma once

#include <string>

#include "engine/core/event.h"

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

}  // namespace tuppence::mosk
