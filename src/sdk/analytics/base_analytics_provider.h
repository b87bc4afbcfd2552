#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/common/mosk_analytics_event.h"

namespace tuppence::mosk {

// Holds events back until the provider's service is ready, and then sends them in order.
class BaseAnalyticsProvider : public Component, public IAnalyticsProvider {
 public:
  bool IsInitCompleted() const override { return isInitialized_; }
  using IAnalyticsProvider::LogEvent;
  void LogEvent(MoskAnalyticsEvent event) override;

 protected:
  virtual void Send(const MoskAnalyticsEvent& event) = 0;
  // Call it once, when the service is ready. The announcement opens the log line.
  void BecomeReady(std::string_view announcement);

 private:
  bool isInitialized_ = false;
  std::vector<MoskAnalyticsEvent> eventCache_;
};

}  // namespace tuppence::mosk
