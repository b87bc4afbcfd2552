#include "services/attribution/local_attribution_service.h"

#include "engine/io/prefs.h"
#include "services/random_id.h"

namespace tuppence::services {
namespace {

constexpr std::string_view kIdKey = "local-attribution-id";
constexpr double kAnswerSeconds = 0.25;

Attribution Organic() {
  return {.adid = StoredRandomId(kIdKey), .network = "Organic", .trackerName = "Organic"};
}

}  // namespace

void LocalAttributionService::Start(AttributionSettings settings) {
  journal_.Append("session", {{"environment", std::string(NameOf(settings.environment))},
                              {"external_device_id", settings.externalDeviceId}});
  eventNames_ = std::move(settings.eventNames);
  StartRoutine(*this, RunSession(std::move(settings.attributionChanged)));
}

Routine LocalAttributionService::RunSession(std::function<void(const Attribution&)> attributionChanged) {
  co_await NextFrame();
  enabled_ = true;

  co_await WaitForSecondsRealtime(kAnswerSeconds);
  if (journal_.isWorking()) {
    SessionSucceeded.Raise("The session is recorded on this device.");
  } else {
    SessionFailed.Raise("The session cannot be recorded.");
  }
  if (!attribution()) Attribute(std::move(attributionChanged));

  // Simulated frames are so quick that seconds of them could pass before the thread gets its turn.
  co_await NextFrame();
  worker_.WaitUntilIdle();
}

void LocalAttributionService::Attribute(std::function<void(const Attribution&)> attributionChanged) {
  const Attribution decided = Organic();
  if (attributionChanged) worker_.Queue([tell = std::move(attributionChanged), decided] { tell(decided); });
}

std::optional<Attribution> LocalAttributionService::attribution() const {
  if (!Prefs::HasKey(kIdKey)) return std::nullopt;
  return Organic();
}

void LocalAttributionService::TrackMeasurementConsent(bool consent) {
  journal_.Append("measurement_consent", {{"value", consent ? "given" : "refused"}});
}

void LocalAttributionService::AddSessionCallbackParameter(std::string_view name, std::string_view value) {
  journal_.Append("session_parameter", {{"name", std::string(name)}, {"value", std::string(value)}});
}

void LocalAttributionService::TrackEvent(std::string_view eventToken) {
  const auto named = eventNames_.find(eventToken);
  journal_.Append("event", {{"name", named == eventNames_.end() ? "(unnamed)" : named->second}});
}

void LocalAttributionService::TrackAdRevenue(const AdRevenue& report) {
  journal_.Append("ad_revenue", {{"source", report.source},
                                 {"revenue", report.revenue},
                                 {"currency", report.currency},
                                 {"network", report.network},
                                 {"ad_unit", report.adUnit},
                                 {"placement", report.placement}});
}

}  // namespace tuppence::services
