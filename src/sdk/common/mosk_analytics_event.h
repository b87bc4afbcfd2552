#pragma once

#include <string>
#include <utility>

#include "engine/core/event.h"
#include "sdk/common/mosk_param.h"

namespace tuppence::mosk {

struct MoskAnalyticsEvent {
  std::string eventId;
  float value = 0;
  MoskParams parameters;
};

// Takes events, as records or piece by piece. The analytics manager and its providers both do.
class IEventSink {
 public:
  virtual ~IEventSink() = default;

  virtual void LogEvent(MoskAnalyticsEvent event) = 0;
  void LogEvent(std::string eventId, MoskParams parameters = {}, float value = 0) {
    LogEvent(MoskAnalyticsEvent{std::move(eventId), value, std::move(parameters)});
  }
};

// Carries the analytics manager's events to one outside service.
class IAnalyticsProvider : public IEventSink {
 public:
  Event<> Initialized;

  virtual void Initialize() = 0;
  virtual bool IsInitCompleted() const = 0;
};

}  // namespace tuppence::mosk
