/*
 * Loses, restarts and quits levels in different ways and checks what each costs: a life, coins or
 * nothing. The tests bring a board to its end with chosen taps, press a button of the loss screen
 * or relaunch, then compare lives, money, the selected level and the logged end reasons. Many act
 * while coins are still moving or the scene is fading, where a life could be charged twice.
 */
#include "game/board/board.h"
#include "game/meta/lives/life.h"
#include "game/meta/result/result_popup.h"
#include "scenarios/meta/meta_scenario.h"

namespace tuppence {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using Losing = MetaScenario;

TEST_F(Losing, KeepPlayingRepairsEachKindOfLossSoThatTheLevelCanBeWon) {
  struct Case {
    const char* reason;
    const char* explanation;
    int price;
    LevelData level;
    std::vector<int> losingTaps;
  };
  // A row holds the logged reason, the start of the text shown, the price and the taps that lose.
  // In the small levels, the single tap on pile 0 is enough.
  const std::vector<Case> cases{
      {"buffer_full", "You are out of space!", 250, PlainLevel(), {0, 0, 0, 1, 1}},
      {"frozen_coins", "Coins stuck in ice!", 250, SmallLevel("R", {{0, "5B"}, {15, "15R*"}}), {0}},
      {"shutter_coins", "Shutter is closed!", 250, SmallLevel("R", {{0, "5B"}, {15, "15Ro"}}), {0}},
      {"tnt", "The bomb exploded!", 100, SmallLevel("R", {{0, "5B"}, {15, "15R!"}}).Fuse(1), {0}}};
  for (const Case& loss : cases) {
    SCOPED_TRACE(loss.reason);
    // Winning moves the player on, so each case goes back to the same level.
    Level::SetSelectedIndex(kLevel);
    Play(loss.level);  // which pays the last case's reward
    // Exactly the price, so that a balance of 0 afterwards proves what was charged.
    CurrentGame::SetMoney(loss.price);
    for (const int cell : loss.losingTaps) TapAndSettle({cell});
    ASSERT_THAT(popups(), ElementsAre("ResultPopup"));
    EXPECT_THAT(ResultPopup::ActivePopup->failReasonText->text(), StartsWith(loss.explanation));

    game.Click("KeepPlaying");
    game.Wait(1);
    EXPECT_EQ(CurrentGame::money(), 0);
    EXPECT_EQ(Events("keep_playing").back()["reason"], loss.reason);
    EXPECT_FALSE(CurrentGame::lifeLost());
    Win();
    EXPECT_EQ(board()["outcome"], "won");
  }
  EXPECT_EQ(CurrentGame::lives(), 5);
}

// What it would break or open lies under glass, with nothing else left to take.
TEST_F(Losing, KeepPlayingIsNotSoldWhenItsRepairWouldFreeNoPile) {
  for (const LevelData& level : {SmallLevel("RB", {{0, "2R*"}, {1, "2G 1Y*"}, {2, "1B"}}).Glass(0, 2),
                                 SmallLevel("RB", {{0, "1G 1Ro"}, {1, "2G 1Yo"}, {2, "1B"}}).Glass(0, 2)}) {
    Play(level);
    // Takes the one coin that can be reached.
    TapAndSettle({2});
    ASSERT_EQ(board()["outcome"], "lost");
    EXPECT_FALSE(CanPress("KeepPlaying")) << board();
    EXPECT_TRUE(CanPress("GiveUp"));
  }
}

TEST_F(Losing, KeepPlayingTakesNothingFromAPlayerWhoIsOneCoinShort) {
  CurrentGame::SetMoney(249);
  Play();
  Lose();
  game.Click("KeepPlaying");
  game.Settle();
  EXPECT_EQ(CurrentGame::money(), 249);
  EXPECT_EQ(board()["outcome"], "lost");
  EXPECT_THAT(popups(), Contains("ResultPopup"));
  // The press is logged even though it was refused.
  EXPECT_THAT(Events("keep_playing"), SizeIs(1));
}

TEST_F(Losing, GivingUpCostsOneLifeAndStartsTheSameLevelAgain) {
  Play();
  const nlohmann::json fresh = board();
  Lose();
  game.Click("GiveUp");
  // The button goes at once, so a second click cannot cost a second life.
  EXPECT_THAT(controls(), Not(Contains("GiveUp")));
  AwaitNextScene();
  EXPECT_EQ(board(), fresh);
  EXPECT_EQ(CurrentGame::lives(), 4);
  game.Wait(2);
  EXPECT_THAT(Level::Instance->life->livesTimerText->text(), StartsWith("29:5"));
  // The loss itself is logged as "Normal" and leaving its screen as "give_up".
  EXPECT_THAT(LevelEndReasons(), ElementsAre("Normal", "give_up"));
}

TEST_F(Losing, GivingUpIsFreeWithInfiniteLivesBoughtOnTheLossScreenAndALateWinDoesNotUndoIt) {
  Play();
  Lose();
  CurrentGame::SetInfiniteLives(3600);
  game.Click("GiveUp");
  // Comes after the click but before the next scene. It must not move the player on to the next
  // level.
  Board::Instance->DeclareWin();
  AwaitNextScene();

  EXPECT_EQ(CurrentGame::lives(), 5);
  EXPECT_EQ(Level::selectedIndex(), kLevel);
}

TEST_F(Losing, HoldersThatEmptyDuringARestartsFadeCostNoSecondLife) {
  // The three blues on top of pile 0 go to the holders, because red is wanted first. Filling the
  // red box brings up the blue one, and the holders empty into it while the restart fades.
  Play(SmallLevel("RB", {{0, "1G 3B"}, {15, "15R"}}));
  TapAndSettle({0});
  game.Tap(15);
  game.WaitUntil([] { return Board::Instance->boxes().colors().size() == 1; });
  game.Click("Restart");
  AwaitNextScene();
  EXPECT_EQ(CurrentGame::lives(), 4);
}

TEST_F(Losing, RestartIsIgnoredFromTheMomentTheEndIsCertain) {
  struct Case {
    const char* name;
    LevelData level;
    std::vector<int> settledTaps;
    int lastTap;
    const char* reason;
  };
  const std::vector<Case> cases{
      {"the last box fills", PlainLevel(), {}, kWinningCell, "success"},
      {"the holders will fill the last box", SmallLevel("RB", {{0, "15B"}, {1, "15R"}}), {0}, 1, "success"},
      {"a coin falls into the bin", PlainLevel(), {0, 0, 0, 1}, 1, "Normal"},
  };
  for (const Case& end : cases) {
    SCOPED_TRACE(end.name);
    Play(end.level);
    for (const int cell : end.settledTaps) TapAndSettle({cell});
    game.Tap(end.lastTap);
    // Long enough for the end to be certain, but before the popup is there.
    game.Wait(0.2);
    game.Click("Restart");
    game.Settle();
    EXPECT_THAT(popups(), ElementsAre("ResultPopup"));
    EXPECT_EQ(LevelEndReasons().back(), end.reason);
    // Also holds for the lost case: the life is not taken while the loss screen is still open.
    EXPECT_EQ(CurrentGame::lives(), 5);
  }
  // Two of the three cases are wins, and each moved the player one level on.
  EXPECT_EQ(Level::selectedIndex(), kLevel + 2);
}

TEST_F(Losing, QuittingCostsOneLifeAfterAMoveOrALossAndNoneWithInfiniteLives) {
  Play();
  // Nothing has been tapped yet, so leaving is free.
  Relaunch();
  EXPECT_EQ(CurrentGame::lives(), 5);

  Play();
  TapAndSettle({0});
  Relaunch();
  EXPECT_EQ(CurrentGame::lives(), 4);

  Play();
  Lose();
  Relaunch();
  EXPECT_EQ(CurrentGame::lives(), 3);

  Play();
  // Set before the loss, so that the quit that follows finds the infinite lives running.
  CurrentGame::SetInfiniteLives(3600);
  Lose();
  Relaunch();
  EXPECT_EQ(CurrentGame::lives(), 3);
}

TEST_F(Losing, RestartNeedsAMoveAndThenCostsOneLifeWhateverLandsDuringItsFade) {
  Play();
  game.Click("Restart");
  game.Wait(2);
  EXPECT_THAT(LevelEndReasons(), IsEmpty());

  for (const int lives : {4, 3}) {
    TapAndSettle({0, 0});
    // Not settled on purpose: these coins are still on their way when Restart is pressed. The
    // second pass plays on in the scene that the first restart brought.
    game.Tap(0);
    game.Click("Restart");
    AwaitNextScene();
    EXPECT_EQ(CurrentGame::lives(), lives);
    EXPECT_EQ(Level::selectedIndex(), kLevel);
  }
  EXPECT_THAT(LevelEndReasons(), ElementsAre("restart", "restart"));
}

TEST_F(Losing, AHardLevelAnnouncesItselfAndOffersTheBundleWhenLost) {
  LevelData level = PlainLevel();
  level.hard = true;
  Play(level);
  EXPECT_THAT(popups(), ElementsAre("HardLevelPopup"));
  // Leaves the announcement time to pass before the board is played.
  game.Wait(2);
  Lose();
  EXPECT_THAT(controls(), Contains("BuyBundle"));
  EXPECT_THAT(Events("hard_bundle_shown"), SizeIs(1));
}

}  // namespace
}  // namespace tuppence
