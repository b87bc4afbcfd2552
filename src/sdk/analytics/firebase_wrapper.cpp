/*
 * Starts the analytics service, tells it who the player is, and sends it events. The provider
 * waits for the initializer's module, then sets the user's id and properties, and only then calls
 * BecomeReady, so the cached events follow the player's identity. The analytics and installation
 * ids are requested in that step but arrive later through callbacks, so events may go out before
 * them.
 */
#include "sdk/analytics/firebase_wrapper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "sdk/common/log_text.h"
#include "sdk/core/mosk_core.h"
#include "services/analytics/analytics_service.h"

namespace tuppence::mosk {
namespace {

using services::IAnalyticsService;
using services::Service;

// The service takes no hyphens in names.
std::string ServiceName(std::string name) {
  // "level-up" goes out as "level_up"; an event already named "level_up" would then share its
  // name.
  std::ranges::replace(name, '-', '_');
  return name;
}

services::Field FromPair(const MoskParams::Entry& pair) {
  return {ServiceName(pair.first), pair.second.value()};
}

// The callback runs on a worker thread, so it touches only the log and the service.
IAnalyticsService::IdCallback KeepAsProperty(const char* property, const char* idName) {
  Log::Info("[FIR] Getting {} id.", idName);
  // Captures the two names as bare pointers, so they must outlive the request, as the string
  // literals passed in do.
  return [&service = Service<IAnalyticsService>(), property, idName](const std::optional<std::string>& id) {
    if (!id) return Log::Warning("[FIR] Could not get the {} id.", idName);
    Log::Info("[FIR] Got {} id: {}", idName, *id);
    service.SetUserProperty(property, *id);
  };
}

void OnNetworkStatusChanged(ReachabilityStatus status) {
  Service<IAnalyticsService>().SetUserProperty("network_status", NameOf(status));
}

}  // namespace

void FirebaseInitializer::InitStep() {
  Log::Info("[MOSK][FIR] Initializing Firebase");
  auto& service = Service<IAnalyticsService>();
  service.CheckDependencies(*this, [this, &service](services::DependencyStatus status) {
    if (status == services::DependencyStatus::Available) {
      Log::Info("[MOSK][FIR] Firebase Initialized! Crashlytics: {}",
                BoolText(service.isCrashReportingEnabled()));
    } else {
      Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
    }
    FinalizeInit();
  });
}

void FirebaseAnalyticsProvider::Initialize() {
  Log::Info("[PROVIDER] Firebase Init Started");
  StartRoutine(WaitForFirebase());
}

Routine FirebaseAnalyticsProvider::WaitForFirebase() {
  // The module finishes only after the dependency check, so the service is not used here before
  // that.
  co_await MoskCore::WaitForModule(MoskModuleKey::FirebaseWrapper);
  IdentifyPlayer();
  // Subscribed only now, so "network_status" is set by the changes that follow, not by the status
  // at start-up.
  MoskCore::Instance->NetworkReachabilityChanged.Subscribe(*this, OnNetworkStatusChanged);
  BecomeReady("Firebase Analytics ready.");
}

void FirebaseAnalyticsProvider::IdentifyPlayer() {
  auto& service = Service<IAnalyticsService>();
  service.RequestAnalyticsId(KeepAsProperty("analytics_id", "analytics"));
  service.RequestInstallationId(KeepAsProperty("instance_id", "installation"));
  service.SetUserProperty("test_user", MoskCore::isSandbox() ? "true" : "false");
  service.SetUserId(Global<Platform>().deviceId);
  service.SetUserProperty("custom_id", MoskCore::Instance->moskCustomId());
}

void FirebaseAnalyticsProvider::Send(const MoskAnalyticsEvent& event) {
  services::Fields parameters;
  // Names lose their hyphens here, while values pass as they are. The event's own value field is
  // not sent, only its parameters.
  for (const MoskParams::Entry& pair : event.parameters) parameters.push_back(FromPair(pair));
  Service<IAnalyticsService>().LogEvent(ServiceName(event.eventId), parameters);
}

}  // namespace tuppence::mosk
