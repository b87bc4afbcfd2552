#pragma once

#include <string_view>

namespace tuppence {

// The two reasons for which an interstitial may have to wait: the player's level, and the time since the
// last advert. Times are real seconds since the application started.
class InterstitialLocks {
 public:
  static constexpr int kOff = -1;

  struct Rules {
    int interstitialDisplayInterval = 90;  // between adverts; 0: no time lock
    int firstLevelToDisplay = 28;          // only above this level, or kOff
    int levelFrequency = 2;                // levels since the last interstitial, or kOff
  };

  bool IsLevelReady(int level) const;
  bool IsTimerReady(double now) const;

  void NoteInterstitial(int level, double now);
  void NoteReward(double now);

  Rules rules;

 private:
  int lastLevelAdDisplayed_ = 0;
  double lastTimeAdDisplayed_ = 0;  // 0: none in this run
  int addedValue_ = 0;              // seconds on top of the interval
};

// A line of the advert policy's log.
void LogAdPolicy(std::string_view message);

}  // namespace tuppence
