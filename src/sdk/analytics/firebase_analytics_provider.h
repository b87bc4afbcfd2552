#pragma once

#include "sdk/analytics/base_analytics_provider.h"

namespace tuppence::mosk {

// Sends events to the analytics service, and tells it who the player is.
class FirebaseAnalyticsProvider : public BaseAnalyticsProvider {
 public:
  void Initialize() override;

 private:
  Routine WaitForFirebase();
  void IdentifyPlayer();
  void Send(const MoskAnalyticsEvent& event) override;
};

}  // namespace tuppence::mosk
