/*
 * Fans each event out to the analytics providers. Initialize makes them all before it starts the
 * first, and raises Initialized last. LogEvent walks the same list, so an event logged before the
 * providers are gathered reaches none of them and is not kept.
 */
#include "sdk/analytics/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "sdk/common/log_text.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {

void AnalyticsManager::Initialize() {
  Log::Info("Actual Analytics Manager initialized.");
  GatherProviders();
  for (const auto provider : providers_) provider->Initialize();
  isInitialized_ = true;
  Initialized.Raise();
}

void AnalyticsManager::GatherProviders() {
  for (const Template* recipe : Resources::LoadAll("AnalyticsProviders")) {
    auto& provider = Instantiate<BaseAnalyticsProvider>(*recipe, &object());
    Log::Info("[ANALYTICS] Found analytics provider: {} ({})", recipe->name, TypeNameOf(provider));
    providers_.emplace_back(provider);
  }
}

void AnalyticsManager::LogEvent(MoskAnalyticsEvent event) {
  event.parameters.Set("time", MoskCore::Instance->totalPlayTime());
  for (const auto provider : providers_) {
    Log::Info("Sending {} to the provider {}", event.eventId, provider->object().name);
    // Guarded for each provider by itself, so that one that fails does not keep the event from
    // those after it.
    Guarded("an analytics provider", [&] { provider->LogEvent(event); });
  }
}

}  // namespace tuppence::mosk
