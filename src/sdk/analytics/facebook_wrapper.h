#pragma once

#include "sdk/analytics/base_analytics_provider.h"
#include "sdk/common/base_initializer.h"

namespace tuppence::mosk {

// Starts the social service, and passes the player's consent on to it.
class FacebookInitializer : public BaseInitializer {
 public:
  MoskModuleKey moduleKey() const override { return MoskModuleKey::FacebookWrapper; }

 private:
  void InitStep() override;
  void InitCallback();
  void OnConsentResponse();
};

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
