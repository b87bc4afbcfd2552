#include "sdk/attribution/adjust_analytics_provider.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "sdk/attribution/adjust_attrib_configuration.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {

void AdjustAnalyticsProvider::Initialize() {
  if (const auto* configuration =
          Resources::Find<AdjustAttribConfiguration>(AdjustAttribConfiguration::kPath)) {
    for (const auto& [eventId, token] : configuration->adjustEvents) adjustEventMap_[eventId] = token;
  }
  StartRoutine(WaitForInitialization());
}

Routine AdjustAnalyticsProvider::WaitForInitialization() {
  co_await MoskCore::WaitForModule(MoskModuleKey::AppsFlyerWrapper);
  BecomeReady("Adjust is ready.");
}

void AdjustAnalyticsProvider::LogEvent(MoskAnalyticsEvent event) {
  if (adjustEventMap_.contains(event.eventId)) {
    BaseAnalyticsProvider::LogEvent(std::move(event));
  } else {
    Log::Info("[Adjust] Can not find event. Id: {}", event.eventId);
  }
}

// The token stays out of the log, which players and testers pass around: with it anyone could send events
// in the game's name.
void AdjustAnalyticsProvider::Send(const MoskAnalyticsEvent& event) {
  Log::Info("[Adjust] Found event. Id: {}, token: (withheld)", event.eventId);
  services::Service<services::IAttributionService>().TrackEvent(adjustEventMap_.at(event.eventId));
}

}  // namespace tuppence::mosk
