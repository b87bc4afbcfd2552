/*
 * Plays levels to a win and follows what comes of it: the coins, the next level's number, the
 * advert that multiplies the reward and the bar that leads to a feature. A win puts up the result
 * popup, and Collect or a finished advert sends its coins off. The new balance is therefore read
 * after AwaitNextScene, when they have landed. Where a test relaunches, it checks that the same
 * facts reached the disk.
 */
#include "game/board/board.h"
#include "game/levels/level_save_data.h"
#include "game/meta/hud/money_bar.h"
#include "game/meta/result/feature_progress.h"
#include "game/meta/result/result_popup.h"
#include "game/meta/result/reward_dial.h"
#include "scenarios/meta/meta_scenario.h"

namespace tuppence {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Winning = MetaScenario;

TEST_F(Winning, TheFirstLevelPaysLeadsToTheSecondAndSurvivesARelaunch) {
  Level::SetSelectedIndex(1);
  game.Start();
  game.Settle();
  TapAndSettle({8, 6, 9, 8, 6, 9});
  EXPECT_EQ(ResultPopup::ActivePopup->successTitleText->text(), "Level 1 Complete!");
  EXPECT_THAT(controls(), Not(Contains("WatchAdvert")));

  game.Click("Collect");
  EXPECT_THAT(controls(), Not(Contains("Collect")));
  EXPECT_EQ(CurrentGame::money(), kMoney);  // the coins are still in the air
  AwaitNextScene();
  EXPECT_EQ(Level::Instance->levelText->text(), "Level 2");
  EXPECT_EQ(Level::Instance->money->moneyText->text(), "1010");
  EXPECT_THAT(LevelEndReasons(), ElementsAre("success"));
  EXPECT_EQ(Events("level_start").back()["level_no"], 2);

  const nlohmann::json second = board();
  Relaunch();
  EXPECT_EQ(board(), second);
  EXPECT_EQ(CurrentGame::money(), kMoney + 10);
  EXPECT_EQ(CurrentGame::lives(), 5);
  EXPECT_EQ(LevelSaveData::playedLevelIDs(), "1");
}

TEST_F(Winning, AStoredLevelNumberBelowOneIsTheFirstLevel) {
  for (const int stored : {0, -3}) {
    // In the second round the game is running and its win has moved it to level 2, so it has to
    // quit before the stored number is written over.
    game.Quit();
    Prefs::Set("SelectedLevelIndex", stored);
    game.Start();
    game.Settle();
    EXPECT_EQ(Level::Instance->levelText->text(), "Level 1");
    EXPECT_EQ(Events("level_start").back()["level"], 1);
    TapAndSettle({8, 6, 9, 8, 6, 9});
    EXPECT_EQ(ResultPopup::ActivePopup->successTitleText->text(), "Level 1 Complete!");
    EXPECT_EQ(Level::selectedIndex(), 2);
  }
}

TEST_F(Winning, TheLoopMovesOnWithAWinOnly) {
  Level::SetSelectedIndex(201);
  game.Start();
  game.Settle();
  Relaunch();
  EXPECT_EQ(Global<LevelContext>().selectedLevelIdJson, 47);
  // The relaunch above followed no win and finds level 47; the one below follows this win and must
  // find 48.
  Board::Instance->DeclareWin();
  game.Settle();
  Relaunch();
  EXPECT_EQ(Global<LevelContext>().selectedLevelIdJson, 48);
}

TEST_F(Winning, AnAdvertPaysWhatTheArrowStoppedOnButOnlyWhenWatchedToTheEnd) {
  Play();
  Win();
  const RewardDial& dial = *ResultPopup::ActivePopup->rewardedBar;
  WatchAdvert(false);
  EXPECT_EQ(CurrentGame::money(), kMoney);
  EXPECT_THAT(controls(), Contains("Collect"));

  game.Wait(1);  // for the next advert
  // Waiting for 2.5 and then 3 catches the arrow as it comes onto 3, not as it is about to leave,
  // so the click still finds it there. The base reward of 10 times 3 gives the 30 expected.
  game.WaitUntil([&] { return dial.rewardFactor() == 2.5f; });
  game.WaitUntil([&] { return dial.rewardFactor() == 3; });
  EXPECT_EQ(ResultPopup::ActivePopup->adRewardText->text(), "30");
  WatchAdvert(true);
  AwaitNextScene();
  EXPECT_EQ(CurrentGame::money(), kMoney + 30);
}

TEST_F(Winning, TheBarFillsTowardsAFeatureWhichIsThenAnnouncedOnce) {
  struct Case {
    int level;
    const char* count;  // null: no bar
    bool celebrates;
  };
  // The row for level 24 has to stay last, because the code after the loop collects that win and
  // expects the announcement. From level 22 to 24 the count goes from 8 to 10, one step a level.
  for (const auto [level, count, celebrates] :
       {Case{126, nullptr, false}, Case{1, "1/4", false}, Case{22, "8/10", false}, Case{24, "10/10", true}}) {
    Level::SetSelectedIndex(level);
    Prefs::Set("NewFeature", 1);
    Play();
    Win();
    game.Wait(1);
    const FeatureProgress& bar = *ResultPopup::ActivePopup->newFeatureArea;
    EXPECT_EQ(bar.isActive() ? bar.sliderText->text() : "none", count ? count : "none") << level;
    EXPECT_EQ(bar.particles.front()->isActive(), celebrates) << level;
  }
  game.Click("Collect");
  AwaitNextScene();
  EXPECT_THAT(popups(), ElementsAre("New Feature Popup"));
  game.Wait(1.5);
  game.Click("Close");
  game.Wait(0.5);
  EXPECT_THAT(popups(), IsEmpty());
  Relaunch();
  EXPECT_THAT(popups(), IsEmpty());
}

}  // namespace
}  // namespace tuppence
