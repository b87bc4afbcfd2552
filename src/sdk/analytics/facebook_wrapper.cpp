/*
 * Starts the social service and sends analytics events to it. The initializer activates the app
 * and lets the consent status decide on advertiser tracking. The provider does not wait for the
 * initializer's module but polls the service itself, so its cached events go out only if the
 * service really started.
 */
#include "sdk/analytics/facebook_wrapper.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/core/mosk_core.h"
#include "services/social/social_service.h"

namespace tuppence::mosk {
namespace {

services::ISocialService& Social() { return services::Service<services::ISocialService>(); }

}  // namespace

void FacebookInitializer::InitStep() {
  if (Social().isInitialized()) {
    Social().ActivateApp();
    FinalizeInit();
    return;
  }
  // A hidden game gets time scale 0, which stops scaled time, and a game shown again gets 1,
  // whatever the scale was before.
  Social().GameShownChanged.Subscribe(*this, [](bool shown) { Time::SetScale(shown ? 1 : 0); });
  Social().Initialize(*this, [this] { InitCallback(); });
}

void FacebookInitializer::InitCallback() {
  if (Social().isInitialized()) {
    Social().ActivateApp();
    if (auto* consent = MoskCore::consentManager())
      WhenInitialized(*consent, *this, [this] { OnConsentResponse(); });
  } else {
    Log::Info("Failed to Initialize the Facebook SDK");
  }
  // Outside both branches, so a failed start finishes the module too, and consent that is still
  // awaited does not hold it up.
  FinalizeInit();
}

void FacebookInitializer::OnConsentResponse() {
  IConsentManager& consent = *MoskCore::consentManager();
  consent.Initialized.Unsubscribe(*this);
  Log::Info("[MOSK][FB] Setting Ad Tracking Enabled after consent.");
  if (AllowsTracking(consent.attStatus())) Social().SetAdvertiserTrackingEnabled(true);
}

void FacebookAnalyticsProvider::Initialize() { StartRoutine(WaitForFacebook()); }

bool FacebookAnalyticsProvider::IsInitCompleted() const { return Social().isInitialized(); }

Routine FacebookAnalyticsProvider::WaitForFacebook() {
  while (!IsInitCompleted()) co_await NextFrame();
  BecomeReady("Facebook Analytics ready.");
}

void FacebookAnalyticsProvider::Send(const MoskAnalyticsEvent& event) {
  Social().LogAppEvent(event.eventId, event.value, event.parameters.ToFields());
}

}  // namespace tuppence::mosk
