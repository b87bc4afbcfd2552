/*
 * Answers whether the level and the clock allow an interstitial, by comparing `rules` with the
 * last advert noted. The two checks only read and log; the state moves through the two Note
 * methods alone.
 */
#include "game/meta/ads/interstitial_locks.h"

#include <cstdint>

#include "engine/core/log.h"

namespace tuppence {
namespace {

constexpr std::string_view kLogKey = "InterstitialDisplayManager";
constexpr int kGraceAfterReward = 60;

bool Verdict(bool ready, std::string_view message) {
  LogAdPolicy(message);
  return ready;
}

}  // namespace

void LogAdPolicy(std::string_view message) { Log::Debug("{}: {}", kLogKey, message); }

bool InterstitialLocks::IsLevelReady(int level) const {
  const int first = rules.firstLevelToDisplay;
  const int frequency = rules.levelFrequency;
  const bool isHighEnough = level > first;
  // Widened before subtracting, so that extreme levels cannot overflow. With the last advert at
  // level 30 and a frequency of 2, level 32 is the first far enough.
  const bool isFarEnough = std::int64_t{level} - lastLevelAdDisplayed_ >= frequency;

  if (first == kOff && frequency == kOff) return Verdict(true, "LevelLock: Level lock disabled");
  if (first == kOff && frequency >= 0) {
    return Verdict(isFarEnough, "LevelLock: Only Level Frequency Lock enabled - locked");
  }
  if (frequency == kOff && first >= 0) {
    return Verdict(isHighEnough, "LevelLock: Only FirstLevel Lock enabled - locked");
  }
  if (isHighEnough && isFarEnough) return Verdict(true, "LevelLock: UNLOCKED");
  return Verdict(false, "LevelLock: LOCKED");
}

bool InterstitialLocks::IsTimerReady(double now) const {
  const int interval = rules.interstitialDisplayInterval;
  if (interval == 0) return Verdict(true, "TimerLock: Time lock disabled");
  // Before any advert, the first interval of a run is open: at 40 seconds with an interval of 90,
  // the sum below would still find 50 to wait.
  if (now < interval && lastTimeAdDisplayed_ == 0) return Verdict(true, "Timer unlocked for first opening");

  // For a reward at 100 with an interval of 90 and the grace of 60, 1 remains at 249 and 0 at 250,
  // which unlocks.
  const auto remaining = static_cast<std::int64_t>(interval - (now - lastTimeAdDisplayed_)) + addedValue_;
  if (remaining > 0) return Verdict(false, fmt::format("TimerLock: Still in the interval: {}", remaining));
  return Verdict(true, "TimerLock: UNLOCKED");
}

void InterstitialLocks::NoteInterstitial(int level, double now) {
  lastLevelAdDisplayed_ = level;
  lastTimeAdDisplayed_ = now;
  addedValue_ = 0;
}

// The last level stays as it was, since a rewarded video delays only the time lock.
void InterstitialLocks::NoteReward(double now) {
  lastTimeAdDisplayed_ = now;
  addedValue_ = kGraceAfterReward;
}

}  // namespace tuppence
