#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tuppence::mosk {

// Sends each milestone of play time and of adverts seen once for an installation.
class SKANEvents : public Component {
 public:
  // Both counts must be reached.
  struct AdImpressionThreshold {
    int interstitialThreshold = 0;
    int rewardedThreshold = 0;
  };

  // A remote table takes the place of this one when the component starts.
  explicit SKANEvents(std::vector<AdImpressionThreshold> adEventThresholds = {})
      : adEventThresholds_(std::move(adEventThresholds)) {}

  void Start() override;

 private:
  void UpdateAdThresholds();
  void OnInterstitialClosed(bool success);
  void OnRewardedRewarded(const std::string& placement);
  void TrySendingAdSKANEvent();

  std::vector<AdImpressionThreshold> adEventThresholds_;
};

}  // namespace tuppence::mosk
