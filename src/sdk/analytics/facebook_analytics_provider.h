#pragma once

#include "sdk/analytics/base_analytics_provider.h"

namespace tuppence::mosk {

// Sends events to the social service.
class FacebookAnalyticsProvider : public BaseAnalyticsProvider {
 public:
  void Initialize() override;
  // Asks the service itself, so an event may overtake those that wait for this frame's routines.
  bool IsInitCompleted() const override;

 private:
  Routine WaitForFacebook();
  void Send(const MoskAnalyticsEvent& event) override;
};

}  // namespace tuppence::mosk
