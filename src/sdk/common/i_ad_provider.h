#pragma once

#include "sdk/common/i_ad_manager.h"

namespace tuppence::mosk {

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
