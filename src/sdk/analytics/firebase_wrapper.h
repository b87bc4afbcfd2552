#pragma once

#include "sdk/analytics/base_analytics_provider.h"
#include "sdk/common/base_initializer.h"

namespace tuppence::mosk {

// Starts the analytics service. It finishes even when that fails, as remote configuration waits for it.
class FirebaseInitializer : public BaseInitializer {
 public:
  MoskModuleKey moduleKey() const override { return MoskModuleKey::FirebaseWrapper; }

 private:
  void InitStep() override;
};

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
