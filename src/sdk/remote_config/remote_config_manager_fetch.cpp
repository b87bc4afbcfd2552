// RemoteConfigManager's start: fetch, activate, and record the experiment that the player is in.

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "sdk/common/stored_time.h"
#include "sdk/core/mosk_core.h"
#include "sdk/remote_config/remote_config_manager.h"
#include "services/analytics/analytics_service.h"

namespace tuppence::mosk {
namespace {

using namespace std::chrono_literals;
using services::IAnalyticsService;
using services::IRemoteConfigService;
using services::Service;

constexpr std::string_view kLastFetchDateKey = "mosk-last-config-fetch";
constexpr auto kFetchTimeout = 60s;
constexpr auto kFetchInterval = 30min;

// Whole spans of 24 hours, cut down, not calendar days: 47 hours give "1". A text that does not
// parse gives "never".
std::string DaysSince(std::string_view storedTime) {
  const auto then = StoredTime::Parse(storedTime);
  if (!then) return "never";
  return std::to_string(std::chrono::duration_cast<std::chrono::days>(StoredTime::now() - *then).count());
}

}  // namespace

void RemoteConfigManager::InitStep() {
  auto* service = FindGlobal<IRemoteConfigService>();
  if (!service)
    Log::Warning("[MOSK][REMOTE] No Firebase configuration found in project. Can't start Firebase.");
  Log::Info("[MOSK][REMOTE] Fetching remote tasks.");
  if (!service) {
    Finish();
    // Set even where Initialize found no table. The table is then empty, and reads still end at
    // the callers' defaults.
    mode_ = RemoteConfigMode::Local;
    return;
  }

  // A sandbox build fetches with no minimum interval, so changed values show up at the next
  // launch.
  const auto interval = MoskCore::isSandbox() ? 0min : kFetchInterval;
  // Settings and defaults are handed over ahead of the fetch. Their callbacks only log, and
  // nothing here waits for them.
  service->SetSettings({kFetchTimeout, interval}, *this,
                       [](const Outcome&) { Log::Info("[MOSK][REMOTE] New configs are set."); });
  service->SetDefaults(defaults_, *this,
                       [](const Outcome&) { Log::Info("[MOSK][REMOTE] Defaults are set."); });
  service->Fetch(interval, *this, [this](const Outcome& fetch) { OnFetched(fetch); });
}

void RemoteConfigManager::OnFetched(const Outcome& fetch) {
  const bool fetched = fetch.succeeded();
  if (fetched) {
    // Read before the next line overwrites it, as OnSuccessfulFetch reports the days since the
    // fetch before this one.
    previousFetchTime_ = Prefs::GetString(kLastFetchDateKey);
    Prefs::Set(kLastFetchDateKey, StoredTime::ToLocalPrefString(StoredTime::now()));
  } else {
    Log::Error("[MOSK][REMOTE] Fetch task faulted with: {}", fetch.error);
  }
  // Activation is tried after a failed fetch too, since values fetched earlier may still be
  // waiting. Whether this fetch worked travels along in the capture.
  Service<IRemoteConfigService>().Activate(
      *this, [this, fetched](const Outcome& activation) { OnActivated(fetched, activation); });
}

void RemoteConfigManager::OnActivated(bool fetched, const Outcome& activation) {
  if (activation.succeeded()) {
    // The mode and the keys must both be set before OnSuccessfulFetch, whose GetString calls reach
    // the remote values only through them.
    mode_ = RemoteConfigMode::Remote;
    const std::vector<std::string> keys = Service<IRemoteConfigService>().activeKeys();
    remoteKeys_ = {keys.begin(), keys.end()};
    if (fetched) {
      OnSuccessfulFetch();
    } else {
      Log::Info("[MOSK][REMOTE] Failed to fetch new configs, but activated the most up to date values");
    }
  } else if (fetched) {
    Log::Error("[MOSK][REMOTE] Activate task faulted with: {}", activation.error);
  }
  // Reached whatever the outcome, so modules that wait for this one are not held up by a failed
  // fetch or activation.
  Finish();
}

void RemoteConfigManager::OnSuccessfulFetch() {
  auto& analytics = Service<IAnalyticsService>();
  const std::string days = DaysSince(previousFetchTime_);
  analytics.SetUserProperty("last_rc_fetch", days);
  Log::Info("[MOSK][REMOTE] Set Firebase user property for Remote Config Fetch with: {}", days);

  const std::string name = GetString(MoskRemoteKeys::kExperimentName, "");
  const std::string variant = GetString(MoskRemoteKeys::kExperimentVariant, "");
  // No name means no experiment, and the properties are left untouched.
  if (name.empty()) return;
  analytics.SetUserProperty("exp_name", name);
  analytics.SetUserProperty("exp_variant", variant);

  // The mark is kept by experiment name alone. The user properties above are set after each
  // successful fetch, but the event goes out once per experiment, even if the variant changes
  // later.
  const std::string reportedKey = "fir-exp-" + name;
  if (Prefs::HasKey(reportedKey)) return;
  Prefs::Set(reportedKey, 1);
  MoskCore::analyticsManager().LogEvent("included_in_test", {{"testName", name}, {"variantName", variant}});
}

void RemoteConfigManager::Finish() {
  // Set before the event is raised, so that a listener asking IsInitalized() gets true.
  isInitialized_ = true;
  Initialized.Raise();
  FinalizeInit();
}

}  // namespace tuppence::mosk
