/*
 * Takes a fixed route through the game, so that values stored or fetched before the launch get
 * used. Gestures may miss, since odd values can hide a button; what must hold is that the tutorial
 * ends, that play goes on and that no error was caught.
 */
#include "fuzz/tour.h"

#include "fuzz/recovery.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"
#include "support/small_level.h"

namespace tuppence::fuzz {
namespace {

// Past the boosters' gifts, and one win short of the first interstitial.
constexpr int kLevel = 28;
constexpr int kMoney = 5000;

constexpr int kWinningCell = 15;
constexpr int kLosingTaps[] = {0, 1, 2, 3, 4, 5};
constexpr int kFramesBetweenQuickTaps = 12;
constexpr double kAdvertSeconds = 5.5;
constexpr double kPastAdvertCooldown = 300;

// A control that is missing is passed over and the later ones are still tried.
void Use(Rig& game, std::initializer_list<std::string_view> controls) {
  for (const std::string_view control : controls) game.TryUse(control);
}

}  // namespace

void StoreSeasonedPlayer() {
  TutorialProgress::SetFtueDone(true);
  LevelContext::SetSelectedIndex(kLevel);
  CurrentGame::SetMoney(kMoney);
  CurrentGame::SetLives(CurrentGame::kMaxLives);
}

void TakeTour(Rig& game) {
  game.Start();
  for (std::size_t taps = 0; taps == 0 || !TutorialProgress::ftueDone(); ++taps) {
    // Allows one round more than there are forced taps: with 3 taps, rounds 0 to 3 pass and a
    // fifth throws. The first round runs even if the tutorial is already done.
    Require(taps <= TutorialProgress::kFirstLevelTaps.size(), "the tutorial comes to an end");
    RequirePlayGoesOn(game);
  }

  game.PlayLevel(SmallLevel(
      "R", {{0, "5B"}, {1, "5G"}, {2, "5Y"}, {3, "5P"}, {4, "5O"}, {5, "5K"}, {kWinningCell, "15R"}}));
  ReturnToBoard(game);
  Use(game, {"CoinPicker", "Buy"});
  ReturnToBoard(game);
  for (const int cell : kLosingTaps) {
    game.TryTap(cell);
    // Does not wait for the board to settle, so taps overlap.
    game.RunFrames(kFramesBetweenQuickTaps);
  }
  game.Settle();
  Use(game, {"KeepPlaying"});
  game.TryTap(kWinningCell);
  game.Settle();
  if (game.TryClick("WatchAdvert")) game.Wait(kAdvertSeconds);
  if (game.TryClick("CollectAdvertReward")) game.Wait(0.5);
  game.AdvanceClock(kPastAdvertCooldown);
  ReturnToBoard(game);

  Use(game, {"Shop", "welcome_gift", "starter_deal", "ConfirmPurchase"});
  RequirePlayGoesOn(game);
  game.Quit();
  // Checked after Quit, to include errors from shutting down.
  game.RequireNoCaughtError();
}

}  // namespace tuppence::fuzz
