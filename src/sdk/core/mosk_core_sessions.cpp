// MoskCore's bookkeeping of launches, play time and retention.

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "sdk/common/stored_time.h"
#include "sdk/core/mosk_core.h"
#include "services/random_id.h"

namespace tuppence::mosk {
namespace {

// The three stored totals and the date below live in Prefs, so they outlast the process. Renaming
// a key would make existing players look new.
constexpr std::string_view kSessionCountKey = "mosk-sdk-session-count";
constexpr std::string_view kSessionTimeKey = "mosk-sdk-session-time";
constexpr std::string_view kMoskCustomIDPrefKey = "mosk-custom-guid";
constexpr std::string_view kFirstLoginKey = "mosk-first-login";

// Calendar days in UTC since the first launch.
int CalculateDay() {
  const std::string stored = Prefs::GetString(kFirstLoginKey);
  const auto firstLogin = StoredTime::Parse(stored);
  if (!firstLogin) {
    Log::Info("[Mosk][Core] Can not parse the first login date: {}", stored);
    // A date that does not parse counts as day 0, so the caller still gets a usable number.
    return 0;
  }
  using std::chrono::days, std::chrono::floor;
  // Both times are cut to midnight before the subtraction, so a first launch at 23:50 and another
  // at 00:10 are one day apart although twenty minutes passed.
  return static_cast<int>((floor<days>(StoredTime::now()) - floor<days>(*firstLogin)).count());
}

}  // namespace

int MoskCore::sessionCount() const { return Prefs::GetInt(kSessionCountKey); }
void MoskCore::SetSessionCount(int count) { Prefs::Set(kSessionCountKey, count); }

float MoskCore::savedSessionTime() const { return Prefs::GetFloat(kSessionTimeKey); }
void MoskCore::SetSavedSessionTime(float seconds) { Prefs::Set(kSessionTimeKey, seconds); }

float MoskCore::currentSessionTime() const {
  // No start time means that no segment is running, which is the state EndPlaySegment leaves
  // behind.
  if (!sessionStartTime_) return 0;
  return std::chrono::duration<float>(Time::utcNow() - *sessionStartTime_).count();
}

void MoskCore::CountSession() {
  // Has to be read before the count goes up at the end of this method, or no launch would ever be
  // the first.
  isFirstSession_ = sessionCount() == 0;
  // The id is made once and then reused from Prefs at later launches.
  if (!Prefs::HasKey(kMoskCustomIDPrefKey)) {
    const std::string id = services::NewRandomId(kMoskCustomIDPrefKey);
    Log::Info("[GUID] New Guid created: {}", id);
    Prefs::Set(kMoskCustomIDPrefKey, id);
  }
  moskCustomId_ = Prefs::GetString(kMoskCustomIDPrefKey);
  // The saturating sum holds the count at the top of its range instead of letting it overflow.
  SetSessionCount(SaturatingSum(sessionCount(), 1));
}

void MoskCore::ReportFirstSession() {
  analyticsManager_->LogEvent("FirstSession");
  // The date is written once and never moved, since the retention days are counted from it.
  if (Prefs::HasKey(kFirstLoginKey)) return;
  Prefs::Set(kFirstLoginKey, TimeExtensions::ToPrefString(StoredTime::now()));
}

void MoskCore::ReportNewSession() {
  analyticsManager_->LogEvent("NewSession",
                              {{"sessionCount", sessionCount()}, {"sessionTime", totalPlayTime()}});

  const int day = CalculateDay();
  Log::Info("[Mosk][Core] Login at d{}", day);
  const std::string reportedKey = fmt::format("mosk-retention-d{}-reported", day);
  // The day must be one of those to report and not yet marked. The mark is kept per day, so a
  // second launch on the same day sends NewSession again but no second retention event.
  if (std::ranges::count(retentionDaysToReport, day) == 0 || Prefs::HasKey(reportedKey)) return;
  Log::Info("[Mosk][Core] Reporting d{} retention", day);
  analyticsManager_->LogEvent(fmt::format("retention_{}", day));
  Prefs::Set(reportedKey, 1);
}

void MoskCore::EndPlaySegment(std::string eventId) {
  // Taken before the reset below, after which currentSessionTime() returns 0. With 100 seconds
  // saved and a segment of 20, 120 is stored and the event's sessionTime is 20.
  const float segment = currentSessionTime();
  SetSavedSessionTime(savedSessionTime() + segment);
  // Once the segment is in the saved time the clock must stop, or the same seconds would be
  // counted both as saved and as current.
  sessionStartTime_.reset();
  analyticsManager_->LogEvent(
      std::move(eventId),
      {{"sessionCount", sessionCount()}, {"sessionTime", segment}, {"time", totalPlayTime()}});
}

}  // namespace tuppence::mosk
