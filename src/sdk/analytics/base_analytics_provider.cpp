/*
 * Queues events while IsInitCompleted is false, and empties the queue once through BecomeReady.
 */
#include "sdk/analytics/base_analytics_provider.h"

#include "engine/core/log.h"

namespace tuppence::mosk {

void BaseAnalyticsProvider::LogEvent(MoskAnalyticsEvent event) {
  if (IsInitCompleted()) {
    Send(event);
  } else {
    eventCache_.push_back(std::move(event));
  }
}

void BaseAnalyticsProvider::BecomeReady(std::string_view announcement) {
  isInitialized_ = true;
  Initialized.Raise();
  Log::Info("{} Cached Events: {}", announcement, eventCache_.size());
  // The exchange leaves the cache empty before the first Send, so an event logged during the loop
  // cannot change the list being walked.
  for (const MoskAnalyticsEvent& event : std::exchange(eventCache_, {})) Send(event);
}

}  // namespace tuppence::mosk
