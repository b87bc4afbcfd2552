#pragma once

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

}  // namespace tuppence::mosk
