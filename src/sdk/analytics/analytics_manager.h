#pragma once

#include <vector>

#include "sdk/analytics/base_analytics_provider.h"
#include "sdk/common/base_initializer.h"
#include "sdk/common/managers.h"

namespace tuppence::mosk {

// Stamps each event with the total play time, and hands it to a provider made from each template in the
// resource folder "AnalyticsProviders".
class AnalyticsManager : public BaseInitializer, public IAnalyticsManager {
 public:
  MoskModuleKey moduleKey() const override { return MoskModuleKey::AnalyticsManager; }

  void Initialize() override;
  bool IsInitalized() const override { return isInitialized_; }

  using IAnalyticsManager::LogEvent;
  void LogEvent(MoskAnalyticsEvent event) override;

 private:
  void InitStep() override { FinalizeInit(); }
  void GatherProviders();

  std::vector<Handle<BaseAnalyticsProvider>> providers_;
  bool isInitialized_ = false;
};

}  // namespace tuppence::mosk
