/*
 * Checks when interstitials and the no-ads offer come up between levels, and when they stay away.
 * WinLevels plays the given number of levels through Advance and has Dismiss clear the screen
 * after each, which yields a string such as "AO - A" with one group per level. Level spacing,
 * elapsed time and the last advert all bear on the outcome, so tests set the remote cooldown or
 * move the clock to single out one of them.
 */
#include "game/meta/ads/ads_controller.h"
#include "game/meta/result/result_popup.h"
#include "game/meta/result/reward_dial.h"
#include "scenarios/shop/shop_scenario.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Adverts : public ShopScenario {
 protected:
  // Wins the level and goes on to the next.
  void Advance() {
    Play();
    Win();
    game.Click("Collect");
    AwaitNextScene();
  }

  // Gets rid of what has come up: 'A' for an advert, 'O' for the no-ads offer, and "-" for nothing.
  std::string Dismiss() {
    constexpr double kPause = 3;  // a hard level's notice goes by itself meanwhile
    std::string seen;
    // The pause comes before each look, so an offer that follows an advert is still caught. NotNow
    // is tried first: with both on the screen the offer is dismissed and noted before the advert.
    for (game.Wait(kPause); CanPress("CloseAdvert") || CanPress("NotNow"); game.Wait(kPause)) {
      seen += CanPress("NotNow") ? 'O' : 'A';
      Press({CanPress("NotNow") ? "NotNow" : "CloseAdvert"});
    }
    return seen.empty() ? "-" : seen;
  }

  void SwitchPolicyTo(std::string_view mode) {
    Destroy(AdsController::Instance->object());
    // Lets the destroyed controller go before another takes its place.
    game.RunFrames(1);
    SceneObject::Create("AdsController").Add<AdsController>(mode);
  }

  std::string WinLevels(int count) {
    std::string seen;
    for (int i = 0; i < count; ++i) {
      Advance();
      seen += (i > 0 ? " " : "") + Dismiss();
    }
    return seen;
  }
};

TEST_F(Adverts, TheFirstInterstitialBringsTheNoAdsOfferAndItsButton) {
  Level::SetSelectedIndex(27);
  EXPECT_EQ(WinLevels(1), "-");
  EXPECT_FALSE(CanPress("NoAds"));
  Advance();
  EXPECT_EQ(Dismiss(), "AO");

  Press({"NoAds", "BuyNoAds", "CancelPurchase"});
  EXPECT_THAT(popups(), ElementsAre("NoAdsPopup"));
  Press({"BuyNoAds", "ConfirmPurchase"});
  EXPECT_THAT(popups(), IsEmpty());
  EXPECT_FALSE(CanPress("NoAds"));
  // Ten minutes rule out the cooldown as the reason for the silence that follows.
  game.AdvanceClock(600);
  EXPECT_EQ(WinLevels(2), "- -");
}

TEST_F(Adverts, ComeEverySecondLevelWithTheOfferAfterEveryThird) {
  SetRemoteValues({{"interstitial_cooldown", 0}});
  Level::SetSelectedIndex(36);
  // With no cooldown the level spacing alone counts: adverts come on reaching levels 37, 39, 41
  // and 43. The offer follows the first and the fourth, three adverts apart.
  EXPECT_EQ(WinLevels(7), "AO - A - A - AO");
}

TEST_F(Adverts, DoNotUseUpTheNoticeOfAHardLevel) {
  Level::SetSelectedIndex(40);
  Play();
  game.Wait(1);  // for an advert to load
  LevelData hard = PlainLevel();
  hard.hard = true;
  // Makes the next Play look like one that follows a win, so an advert is due as the hard level
  // opens.
  ResultPopup::SetLastLevelSuccess(true);
  Play(hard);

  for (const char* wayOut : {"CloseAdvert", "NotNow"}) {
    // Longer than the notice stays up by itself. Finding it after both waits shows that its time
    // began once the advert and the offer had gone.
    game.Wait(5);
    Press({wayOut});
  }
  EXPECT_THAT(popups(), ElementsAre("HardLevelPopup"));
  game.Wait(2);
  EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(Adverts, TheIncrementalModeGoesByTheClockAloneAndAnUnknownModeByTheLevel) {
  EXPECT_EQ(AdsController::LoadShowLogic(), "level_based");
  Level::SetSelectedIndex(40);
  Play();
  SwitchPolicyTo("incremental");
  EXPECT_EQ(WinLevels(1), "-");
  // No level is won during this wait, so time alone brings the advert.
  game.Wait(90);
  EXPECT_EQ(Dismiss(), "AO");

  SwitchPolicyTo("weekly");
  EXPECT_THAT(log.text(), testing::HasSubstr("Unknown show mode 'weekly'"));
  EXPECT_EQ(WinLevels(1), "A");
}

TEST_F(Adverts, NeverFollowALoss) {
  Level::SetSelectedIndex(40);
  Play();
  Lose();
  game.Click("GiveUp");
  AwaitNextScene();
  EXPECT_EQ(Dismiss(), "-");
}

TEST_F(Adverts, TheMultiplierPaysWhatTheArrowShowedAndPutsTheNextInterstitialOff) {
  Level::SetSelectedIndex(40);
  Play();
  Win();
  game.WaitUntil([] { return ResultPopup::ActivePopup->rewardedBar->rewardFactor() == 3; });
  WatchAdvert(true);
  AwaitNextScene();
  EXPECT_EQ(CurrentGame::money(), kMoney + 30);
  EXPECT_EQ(Dismiss(), "-");

  game.AdvanceClock(100);  // past the plain interval
  EXPECT_EQ(WinLevels(1), "-");
  // 150 seconds in all now, which is enough where 100 were not: the rewarded advert has lengthened
  // the wait.
  game.AdvanceClock(50);
  EXPECT_EQ(WinLevels(1), "AO");
}

TEST_F(Adverts, AnIncrementalIntervalOfZeroAsksOnceAFrame) {
  SetRemoteValues({{"interstitial_cooldown", 0}, {"first_interstitial_cooldown", 0}});
  Play();
  SwitchPolicyTo("incremental");

  constexpr int kFrames = 60;
  game.RunFrames(kFrames);
  const std::string text = log.text();
  const auto asked =
      std::ranges::count(Split(text, '\n'), "InterstitialDisplayManager: ShowInterstitial called");
  // More than one shows that the request is repeated; at most 60 in 60 frames shows that a zero
  // interval does not make it loop within a frame.
  EXPECT_THAT(asked, testing::AllOf(testing::Gt(1), testing::Le(kFrames)));
  EXPECT_THAT(popups(), ElementsAre("InterstitialAdvert"));
}

TEST_F(Adverts, EitherLevelLockCanBeSwitchedOff) {
  const struct {
    int first, frequency, level;
    bool ready;
  } cases[] = {{-1, -1, 10, true}, {-1, 3, 12, false}, {-1, 3, 13, true}, {10, -1, 10, false},
               {10, -1, 11, true}, {10, 3, 12, false}, {13, 3, 13, false}};
  // The last advert is noted at level 10, and -1 switches a lock off. A frequency of 3 opens at 10
  // + 3 = 13, so 12 is refused. The first level is itself still locked: with first at 10, level 10
  // is refused and 11 passes, and with first at 13, level 13 is refused although the spacing is
  // met.
  for (const auto& [first, frequency, level, ready] : cases) {
    InterstitialLocks locks;
    locks.rules = {.firstLevelToDisplay = first, .levelFrequency = frequency};
    locks.NoteInterstitial(10, 1);
    EXPECT_EQ(locks.IsLevelReady(level), ready) << first << ' ' << frequency << ' ' << level;
  }
}

}  // namespace
}  // namespace tuppence
