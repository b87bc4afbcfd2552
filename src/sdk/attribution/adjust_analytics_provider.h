#pragma once

#include <map>
#include <string>

#include "sdk/analytics/base_analytics_provider.h"

namespace tuppence::mosk {

// Sends the events that the attribution configuration lists to the attribution service, each as its token
// alone.
class AdjustAnalyticsProvider : public BaseAnalyticsProvider {
 public:
  void Initialize() override;
  using BaseAnalyticsProvider::LogEvent;
  void LogEvent(MoskAnalyticsEvent event) override;

 private:
  Routine WaitForInitialization();
  void Send(const MoskAnalyticsEvent& event) override;

  std::map<std::string, std::string> adjustEventMap_;
};

}  // namespace tuppence::mosk
