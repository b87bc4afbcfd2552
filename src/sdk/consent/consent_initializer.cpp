/*
 * Decides whether to put a pre-permission question to the player, and finishes the module once it
 * is answered, or at once when none is due. ShouldAsk weighs the configuration against the answer,
 * count and date kept in Prefs. A due question is recorded, created and, after a delay, opened
 * with game time stopped until an answer comes. Skipping, accepting and declining all end in
 * FinalizeIncompatible, so modules that depend on this one wait for the player.
 */
#include "sdk/consent/consent_initializer.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/scene/resources.h"
#include "sdk/consent/pre_permission_popup.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {
namespace {

constexpr std::string_view kPrePopupAcceptKey = "mosk-prepopup-accepted";
constexpr std::string_view kPrePopupShowCountKey = "mosk-prepopup-show-count";
constexpr std::string_view kPrePopupShowDateKey = "mosk-prepopup-show-date";
constexpr const char* kDateFormat = "%m/%d/%Y %H:%M:%S";

constexpr float kPrePopupOpenDelay = 1;
constexpr float kOpeningSeconds = 0.25f;
constexpr int kPrePopupMaxCount = 2;

std::tm LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Time::utcNow());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Whatever the month.
bool WasShownOnThisDayOfMonth() {
  const std::string stored = Prefs::GetString(kPrePopupShowDateKey);
  if (stored.empty()) return false;
  std::tm shown{};
  // strptime returns null for text that does not fit the format. Such a date counts as not shown
  // today, and the show count still limits the asking.
  if (strptime(stored.c_str(), kDateFormat, &shown)) return shown.tm_mday == LocalNow().tm_mday;
  Log::Warning("[MOSK][CONSENT] Saved date for the pre permission popup is corrupted.");
  return false;
}

bool ShouldAsk(const MoskAppConfiguration& configuration) {
  if (!configuration.useConsentFlow) {
    Log::Info("[CONSENT] Bypass consent flow");
    return false;
  }
  const int accepted = Prefs::GetInt(kPrePopupAcceptKey);
  Log::Info("[MOSK][CONSENT] Checking consent. isPrePopupAccepted: {}", accepted);
  if (accepted != 0 || !configuration.showPrePermissionPopup) return false;

  const int count = Prefs::GetInt(kPrePopupShowCountKey);
  Log::Info("[MOSK][CONSENT] Checking show count. count: {}, max: {}", count, kPrePopupMaxCount);
  // Two showings at most, and not both on the same day of the month.
  return count < kPrePopupMaxCount && !WasShownOnThisDayOfMonth();
}

void RecordShowing() {
  const std::tm now = LocalNow();
  std::ostringstream date;
  date << std::put_time(&now, kDateFormat);
  Prefs::Set(kPrePopupShowDateKey, date.str());
  Prefs::Set(kPrePopupShowCountKey, SaturatingSum(Prefs::GetInt(kPrePopupShowCountKey), 1));
}

}  // namespace

void ConsentInitializer::InitStep() {
  const MoskAppConfiguration* configuration = MoskCore::configuration();
  // Without a configuration, the defaults of MoskAppConfiguration decide.
  if (!ShouldAsk(configuration ? *configuration : MoskAppConfiguration())) return FinalizeIncompatible();
  // Counted before the popup opens, so a showing that is never answered still uses up one of the
  // two.
  RecordShowing();
  CreatePopup();
  StartRoutine(DelayOpenPrePopup(kPrePopupOpenDelay));
}

void ConsentInitializer::CreatePopup() {
  prePermissionPopup_ = Instantiate<PrePermissionPopup>(Resources::Load(kPopupTemplate));
  // Only an answer finishes the module, so the question must outlast the loader.
  KeepAcrossScenes(prePermissionPopup_->object());
}

Routine ConsentInitializer::DelayOpenPrePopup(float delay) {
  Log::Info("[CONSENT] waiting {} seconds for prepopup.", delay);
  // Real time, so the wait ends even if the time scale is 0 meanwhile.
  co_await WaitForSecondsRealtime(delay);
  OpenPopup();
}

void ConsentInitializer::OpenPopup() {
  Log::Info("[MOSK][CONSENT] Opening pre-permission popup.");
  // Whatever else has stopped time just now, such as a fade, will be over by the time of the answer.
  const float timeScale = Time::scale() > 0 ? Time::scale() : 1;
  // The old scale is read above, before this line, and both answers carry it in their captures to
  // put it back.
  Time::SetScale(0);
  const auto optOut = [self = Handle(*this), timeScale] {
    Log::Info("[CONSENT] OPT-OUT");
    // ShouldAsk takes 0 as not accepted, so a player who declined can be asked again until the
    // count reaches its maximum.
    Prefs::Set(kPrePopupAcceptKey, 0);
    self->FinalizeIncompatible();
    Time::SetScale(timeScale);
  };
  const auto optIn = [self = Handle(*this), timeScale] {
    Time::SetScale(timeScale);
    Log::Info("[CONSENT] OPT-IN");
    Prefs::Set(kPrePopupAcceptKey, 1);
    self->FinalizeIncompatible();
  };
  prePermissionPopup_->Open(kOpeningSeconds, optOut, optIn);
}

// The status is set before Initialized is raised, so that listeners reading it find the final
// value. FinalizeInit comes last, after those listeners have been told, and announces the module
// as finished.
void ConsentInitializer::FinalizeIncompatible() {
  preInit_ = true;
  attStatus_ = ATTResponseStatus::Incompatible;
  Initialized.Raise();
  FinalizeInit();
}

}  // namespace tuppence::mosk
