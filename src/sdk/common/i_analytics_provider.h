#pragma once

#include "engine/core/event.h"
#include "sdk/common/mosk_analytics_event.h"

namespace tuppence::mosk {

// Carries the analytics manager's events to one outside service.
class IAnalyticsProvider : public IEventSink {
 public:
  Event<> Initialized;

  virtual void Initialize() = 0;
  virtual bool IsInitCompleted() const = 0;
};

}  // namespace tuppence::mosk
