/*
 * Starts the attribution service and carries data both ways between it and the rest of the game.
 * InitStep finds the configuration, and a routine then waits for consent, starts the service,
 * subscribes to advert revenue and waits until the service is enabled before it finishes the
 * module. An attribution reaches analytics by two paths: the one already known is read once at
 * start-up and sets user properties only, while a later change is also logged as an event. Changes
 * arrive on a worker thread and are passed to the main one first.
 */
#include "sdk/attribution/adjust_initializer.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "sdk/common/log_text.h"
#include "sdk/core/dispatcher.h"
#include "sdk/core/mosk_core.h"
#include "services/analytics/analytics_service.h"

namespace tuppence::mosk {
namespace {

using services::Attribution;
using services::AttributionSettings;

services::IAttributionService& AttributionService() {
  return services::Service<services::IAttributionService>();
}

void OnSessionSuccess(const std::string& message) { Log::Info("[Adjust] Session success. {}", message); }

void OnSessionFailure(const std::string& message) {
  Log::Info("[Adjust] Session failure. Message: {}", message);
}

// Read anew at each impression, so a changed remote value counts from the next advert on. True is
// the default handed to GetBool.
bool trackSDKAdrevenue() { return MoskCore::remoteConfigManager().GetBool("AdjustTrackAdRevenue", true); }

void OnAdImpressionSuccess(const ImpressionData& data) {
  if (!trackSDKAdrevenue()) return;
  // Any source other than AppLovinMAX is reported as "ironsource_sdk", so a further source needs a
  // case of its own here.
  const char* source = data.source == AdRevenueSource::AppLovinMAX ? "applovin_max_sdk" : "ironsource_sdk";
  Log::Info(
      "[Adjust] Ad Impression Success.\nSource: {}\nRevenue: {}\nNetwork: {}\nAdUnit: {}\nPlacement: {}",
      source, data.revenue, data.network, data.adunit, data.placement);
  AttributionService().TrackAdRevenue(
      {source, data.revenue, data.currency, data.network, data.adunit, data.placement});
}

// Takes the attribution by value, because the routine may still be waiting for the module after
// the caller's object is gone.
Routine SetFirebaseUserProperties(Attribution attribution) {
  co_await MoskCore::WaitForModule(MoskModuleKey::FirebaseWrapper);
  auto& analytics = services::Service<services::IAnalyticsService>();
  analytics.SetUserProperty("attrib_adid", attribution.adid);
  analytics.SetUserProperty("attrib_network", attribution.network);
  analytics.SetUserProperty("attrib_adgroup", attribution.adgroup);
  analytics.SetUserProperty("attrib_campaign", attribution.campaign);
  analytics.SetUserProperty("attrib_creative", attribution.creative);
}

}  // namespace

// Has to exist before StartService, which dereferences it to subscribe the session handlers.
void AdjustInitializer::Awake() { listener_ = object().AddChild("Adjust"); }

void AdjustInitializer::InitStep() {
  attribConfiguration_ = Resources::Find<AdjustAttribConfiguration>(AdjustAttribConfiguration::kPath);
  if (!attribConfiguration_) return LogMissingConfiguration("", "attribution");
  StartRoutine(WaitForConsent());
}

Routine AdjustInitializer::WaitForConsent() {
  // Consent comes first, as StartService reads the consent status and passes it on to the service.
  co_await MoskCore::WaitForModule(MoskModuleKey::ConsentInitializer);
  StartService();
  MoskCore::adManager().events().ImpressionSuccess.Subscribe(*this, OnAdImpressionSuccess);

  while (!AttributionService().isEnabled()) co_await NextFrame();
  // Not reached while the service is disabled: the loop above looks again each frame and the
  // module stays unfinished, which also holds back whoever waits for AppsFlyerWrapper.
  AttributionService().AddSessionCallbackParameter("custom_id", MoskCore::Instance->moskCustomId());
  // This may still be empty, in which case nothing is set and the properties wait for a change to
  // be reported.
  SetAnalyticsAttribution(AttributionService().attribution());
  FinalizeInit();
}

AttributionSettings AdjustInitializer::MakeSettings() {
  using enum AttributionSettings::Environment;
  const AdjustAttribConfiguration& config = *attribConfiguration_;
  AttributionSettings settings{.appToken = config.appToken,
                               .environment = MoskCore::isSandbox() ? Sandbox : Production,
                               .allowSuppressLogLevel = true,
                               .externalDeviceId = Global<Platform>().deviceId,
                               .logLevel = config.logLevel};
  if (!config.bypassAppSecret) {
    Log::Info("[Adjust] The app secret is in use.");
    settings.appSecret = {config.secretId, {config.info1, config.info2, config.info3, config.info4}};
  }
  // Turns the configured list round, from event and token to token and event. If two events share
  // a token, the later one's name replaces the earlier one's.
  for (const auto& [eventId, token] : config.adjustEvents) settings.eventNames[token] = eventId;
  settings.attributionChanged = std::bind_front(OnAttributionChanged, Handle(*this));
  return settings;
}

// The handle travels through the worker thread, and is looked at only back on the main one.
void AdjustInitializer::OnAttributionChanged(Handle<AdjustInitializer> self, const Attribution& attribution) {
  // Copies the attribution into the task, as the reference may no longer be valid when the main
  // thread gets to it.
  Dispatcher::RunOnMainThread([self, attribution] {
    if (self) self->ReportAttribution(attribution);
  });
}

void AdjustInitializer::StartService() {
  auto& service = AttributionService();
  const AttributionSettings settings = MakeSettings();
  // Both handlers are in place before Start, so a session result that comes quickly is not lost.
  service.SessionSucceeded.Subscribe(*listener_, OnSessionSuccess);
  service.SessionFailed.Subscribe(*listener_, OnSessionFailure);

  Log::Info("[Adjust] Environment: {0}/{0}", NameOf(settings.environment));
  service.Start(settings);
  const ATTResponseStatus status = MoskCore::consentManager()->attStatus();
  Log::Info("[Adjust] Consent: {}", BoolText(status == ATTResponseStatus::Authorized));
  Log::Info("[Adjust] LogLevel: {}", NameOf(settings.logLevel));
  service.TrackMeasurementConsent(AllowsTracking(status));
}

void AdjustInitializer::ReportAttribution(const Attribution& attribution) {
  // An attribution without a cost is logged with a costAmount of 0, so in the event it looks the
  // same as a cost of zero.
  MoskCore::analyticsManager().LogEvent("AttributionChanged",
                                        {{"adid", attribution.adid},
                                         {"network", attribution.network},
                                         {"adgroup", attribution.adgroup},
                                         {"campaign", attribution.campaign},
                                         {"creative", attribution.creative},
                                         {"trackerName", attribution.trackerName},
                                         {"trackerToken", attribution.trackerToken},
                                         {"costType", attribution.costType},
                                         {"costAmount", attribution.costAmount.value_or(0)},
                                         {"costCurrency", attribution.costCurrency},
                                         {"fbInstallReferrer", attribution.fbInstallReferrer}});
  SetAnalyticsAttribution(attribution);
}

void AdjustInitializer::SetAnalyticsAttribution(const std::optional<Attribution>& attribution) {
  if (!attribution) return;
  Log::Info(
      "[Adjust] Set attribution properties.\nTracker name: {}\nNetwork name: {}\nAdgroup name: {}\n"
      "AdID name: {}\nCampaign name: {}\nCreative name: {}",
      attribution->trackerName, attribution->network, attribution->adgroup, attribution->adid,
      attribution->campaign, attribution->creative);
  StartRoutine(SetFirebaseUserProperties(*attribution));
}

}  // namespace tuppence::mosk
