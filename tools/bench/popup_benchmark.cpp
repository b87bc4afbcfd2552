#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/session.h"
#include "bench/setting.h"
#include "bench/stopwatch.h"
#include "game/foundation/current_game.h"
#include "game/meta/boosters/booster_popup.h"
#include "game/meta/hud/settings_popup.h"
#include "game/meta/level/hard_level_popup.h"
#include "game/meta/level/level.h"
#include "game/meta/lives/ool_popup.h"
#include "game/meta/result/new_feature_popup.h"
#include "game/meta/result/result_popup.h"
#include "game/meta/shop/iap_popup.h"
#include "game/meta/shop/no_ads_popup.h"

namespace tuppence::bench {
namespace {

// Longer than any popup takes to grow, at the frame rate of a software renderer.
constexpr int kFramesShown = 30;
// Before a tap can reach a button, the board has been on the screen for at least this long.
constexpr double kSecondsOnTheBoard = 0.5;
constexpr int kSecondsPlayed = 40;

// In play the result screen follows the moment the board's end is certain by at least its linger, after the
// board has settled: 0.1 s for a win, 1 s for a loss.
constexpr double kWinLinger = 0.1;
constexpr double kLossLinger = 1;
// A new feature is shown as a level starts, and its pages were asked for while the level before was played:
// here a quarter of a second ahead, long enough for their frames to count, and after the frames that bring
// the board in, which no popup's measure takes.
constexpr double kFeatureForesight = 0.25;

struct Opening {
  const char* name;
  std::function<void()> open;
  // What play does ahead of the opening, and how long before it.
  std::function<void()> foresee = [] {};
  double secondsAhead = 0;
};

// Each as play opens it, in a game scene of its own.
std::vector<Opening> Openings() {
  return {
      {"settings", [] { SettingsPopup::Show(); }},
      {"shop", [] { IAPPopup::Show("store_button"); }},
      {"no adverts", [] { NoAdsPopup::Show(false); }},
      {"booster", [] { BoosterPopup::Show(BoosterType::ExtraBuffer, true); }},
      {"feature",
       [] {
         NewFeaturePopup::SetNewFeatureShowed(false);
         NewFeaturePopup::Show(Level::Instance->features.front());
       },
       &Level::PrepareFeatureScreen, kFeatureForesight},
      {"hard level", [] { HardLevelPopup::Show(); }},
      {"win", [] { ResultPopup::Show(true, kSecondsPlayed, "success"); }, &Level::PrepareWinScreen,
       kWinLinger},
      {"loss", [] { ResultPopup::Show(false, kSecondsPlayed, "Normal"); }, &Level::PrepareLossScreen,
       kLossLinger},
      // It opens only when no life is left, and closes as soon as one is back.
      {"out of lives",
       [] {
         CurrentGame::SetLives(0);
         OOLPopup::Show();
       }},
  };
}

double Median(std::vector<double> values) {
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

}  // namespace

void MeasurePopups(const Options& options, int rounds) {
  Session session(options);
  std::vector<double> frames;
  const std::vector<Opening> openings = Openings();
  // By opening: the first, and the worst of the later ones.
  std::vector<double> firstWorst(openings.size());
  std::vector<double> laterWorst(openings.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t popup = 0; popup < openings.size(); ++popup) {
      const auto& [name, open, foresee, secondsAhead] = openings[popup];
      // With no life left, the level's start would open the out-of-lives screen over every other popup.
      CurrentGame::SetLives(CurrentGame::kMaxLives);
      session.Show(LevelOfTurn(0));
      for (const Stopwatch board; board.seconds() < kSecondsOnTheBoard - secondsAhead;) session.Run(1);
      // What play does ahead is work moved out of the popup's frames, so those frames count as well.
      double worst = 0;
      Stopwatch watch;
      const auto runFrame = [&] {
        session.Run(1);
        frames.push_back(watch.milliseconds());
        worst = std::max(worst, frames.back());
        watch = {};
      };
      foresee();
      for (const Stopwatch ahead; ahead.seconds() < secondsAhead;) runFrame();
      // The popup is opened by what happens in a frame, so it is timed with that frame.
      open();
      for (int frame = 0; frame < kFramesShown; ++frame) runFrame();
      double& record = round == 0 ? firstWorst[popup] : laterWorst[popup];
      record = std::max(record, worst);
    }
  }
  // Where the time goes: the first open builds what the popup needs, a later one finds it.
  for (std::size_t popup = 0; popup < openings.size(); ++popup) {
    fmt::print("{}: {:.2f} ms worst frame on first opening", openings[popup].name, firstWorst[popup]);
    if (rounds > 1) fmt::print(", {:.2f} ms on later ones", laterWorst[popup]);
    fmt::print("\n");
  }
  fmt::print("{:.2f} ms worst frame, {:.2f} ms median frame\n", std::ranges::max(frames), Median(frames));
}

}  // namespace tuppence::bench
