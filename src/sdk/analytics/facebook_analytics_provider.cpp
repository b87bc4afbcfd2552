/*
 * Feeds analytics events to the social service, with a routine that looks once a frame whether the
 * service has started.
 */
#include "sdk/analytics/facebook_analytics_provider.h"

#include "services/social/social_service.h"

namespace tuppence::mosk {

using services::ISocialService;
using services::Service;

void FacebookAnalyticsProvider::Initialize() { StartRoutine(WaitForFacebook()); }

bool FacebookAnalyticsProvider::IsInitCompleted() const { return Service<ISocialService>().isInitialized(); }

Routine FacebookAnalyticsProvider::WaitForFacebook() {
  while (!IsInitCompleted()) co_await NextFrame();
  // Reached only after the service reports itself initialized, so the events held back until now
  // can go out.
  BecomeReady("Facebook Analytics ready.");
}

void FacebookAnalyticsProvider::Send(const MoskAnalyticsEvent& event) {
  Service<ISocialService>().LogAppEvent(event.eventId, event.value, event.parameters.ToFields());
}

}  // namespace tuppence::mosk
