/*
 * Follows the lives from the last one lost to the full five: by the timer, by refill, by advert
 * and by infinite lives. PlayOutOfLives brings up the out-of-lives popup, a test then finds a way
 * past it, and ExpectPlayGoesOn checks the count and wins the level. The tests under ServerTime
 * also replace the time service with a loopback server, so that the time is an exact number of
 * seconds and can fail to come.
 */
#include <atomic>

#include "game/meta/level/server_clock.h"
#include "game/meta/lives/life.h"
#include "scenarios/meta/meta_scenario.h"
#include "services/mediation/house_mediation_service.h"
#include "services/service.h"
#include "support/loopback_server.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

class Lives : public MetaScenario {
 protected:
  // Restart costs a life only after a move, hence the tap. With one life set, the next scene opens
  // on the popup.
  void PlayOutOfLives() {
    CurrentGame::SetLives(1);
    Play();
    TapAndSettle({0});
    game.Click("Restart");
    AwaitNextScene();
    ASSERT_THAT(popups(), ElementsAre("OOLPopup"));
  }

  // The two seconds let hearts land and the popup close before the count is read.
  void ExpectPlayGoesOn(int lives) {
    game.Wait(2);
    EXPECT_EQ(CurrentGame::lives(), lives);
    EXPECT_THAT(popups(), IsEmpty());
    Win();
    EXPECT_EQ(board()["outcome"], "won");
  }

  std::string timer() const { return Level::Instance->life->livesTimerText->text(); }
};

TEST_F(Lives, ComeBackOneAtATimeWithTheClockAlsoWhileTheGameIsClosed) {
  PlayOutOfLives();
  game.AdvanceClock(kSecondsPerLife);
  ExpectPlayGoesOn(1);
  Relaunch(2 * kSecondsPerLife);
  EXPECT_EQ(CurrentGame::lives(), 3);
  // A hundred lives' worth of time still stops at five, and a stamp of 0 means that no timer is
  // running.
  Relaunch(100 * kSecondsPerLife);
  EXPECT_EQ(CurrentGame::lives(), 5);
  EXPECT_EQ(timer(), "MAX");
  EXPECT_EQ(Life::lastLifeSpentTime(), 0);
}

TEST_F(Lives, ARefillIsRefusedWithoutTheCoinsAndOtherwiseBringsAllFive) {
  PlayOutOfLives();
  game.Click("Refill");
  game.Wait(0.1);
  // The timer shows the full count before the hearts have landed.
  EXPECT_EQ(timer(), "MAX");
  ExpectPlayGoesOn(5);
  EXPECT_EQ(Events("ool_refill").at(0)["coins"], kMoney - 300);

  PlayOutOfLives();  // which pays for the win
  // One coin short of the 300 that a refill costs. It has to follow PlayOutOfLives, which brings
  // in the coins from the last win.
  CurrentGame::SetMoney(299);
  game.Click("Refill");
  game.Wait(2);
  EXPECT_EQ(CurrentGame::lives(), 0);
  EXPECT_EQ(CurrentGame::money(), 299);
  EXPECT_THAT(Events("ool_refill_cant_afford"), SizeIs(1));
}

// Lives bought in the shop fly in over the out-of-lives screen, which stays until they land: they are the
// player's already, and neither the refill nor the advert sells them again.
TEST_F(Lives, HeartsOnTheirWayAreNotSoldAgain) {
  for (const char* button : {"Refill", "WatchAdvert"}) {
    PlayOutOfLives();
    const int money = CurrentGame::money();
    Level::Instance->SpawnHeart();  // as a purchase of lives does
    game.Click(button);
    game.Wait(0.1);
    // No advert may have opened, so there is none to close.
    EXPECT_FALSE(CanPress("CloseAdvert")) << button;
    game.Wait(3);
    EXPECT_EQ(CurrentGame::money(), money) << button;
    EXPECT_EQ(CurrentGame::lives(), 5) << button;
    EXPECT_THAT(Events("ool_refill"), IsEmpty()) << button;
  }
}

// Scripts settle between their steps, and must never race what is still coming.
TEST_F(Lives, SettlingWaitsForTheRefillsHeartsAndThenForTheCoinPickersBanner) {
  CurrentGame::SetBoosterCount(BoosterType::CoinPicker, 1);
  PlayOutOfLives();
  game.Click("Refill");
  game.Settle();
  EXPECT_EQ(CurrentGame::lives(), 5);
  game.Click("CoinPicker");
  game.Settle();
  // Settle has to wait until the buttons have finished changing, or the next click of a script
  // could miss.
  EXPECT_FALSE(Level::Instance->boosterButtonsUpdating());
}

TEST_F(Lives, AnAdvertThatFailsLeavesTheButtonsAliveAndAWatchedOneBringsOneLife) {
  using namespace services;
  PlayOutOfLives();
  // The cast is unchecked: it relies on the mediation service of these tests being the
  // HouseMediationService.
  auto& faults = static_cast<HouseMediationService&>(Service<IMediationService>()).faults;
  faults.displays = true;
  game.Click("WatchAdvert");
  game.Wait(1);
  EXPECT_THAT(controls(), IsSupersetOf({"Refill", "WatchAdvert"}));

  faults.displays = false;
  WatchAdvert(true);
  ExpectPlayGoesOn(1);
}

TEST_F(Lives, AnAdvertThatPlaysWhileALifeComesBackPaysWhatItEarned) {
  for (const bool toTheEnd : {true, false}) {
    PlayOutOfLives();
    game.Click("WatchAdvert");
    game.AdvanceClock(kSecondsPerLife);
    game.Wait(toTheEnd ? 6 : 1);
    game.Click("CloseAdvert");
    // The clock brings one life in both passes. The advert adds a second only if it ran for its
    // six seconds; closed after one, it pays nothing.
    ExpectPlayGoesOn(toTheEnd ? 2 : 1);
  }
}

TEST_F(Lives, NoneLeftWithNoTimerRunningStartTheTimerAndAreNotRefilled) {
  CurrentGame::SetLives(0);
  Play();
  EXPECT_THAT(popups(), ElementsAre("OOLPopup"));
  // Gives the widget time to stamp the start of the timer before the clock moves. One period later
  // there is one life, not five.
  game.Wait(1);
  game.AdvanceClock(kSecondsPerLife);
  ExpectPlayGoesOn(1);
}

TEST_F(Lives, AnHourOfInfiniteLivesNeverShowsMoreThanAnHourWhenTheClockIsSetBack) {
  Play();
  CurrentGame::SetInfiniteLives(3600);
  game.Wait(1);
  // With the clock a day back, the plain difference would be 25 hours.
  Relaunch(-24 * 3600);
  EXPECT_THAT(timer(), testing::AnyOf("01:00:00", "00:59:59"));
}

// The HUD is drawn once as a level comes in, before the widget's first update runs the timers.
TEST_F(Lives, TheTimerReadsRightOnTheFirstFrameOfALevel) {
  Play();  // by which the server's time is known
  const auto firstFrame = [&] {
    game.PlayLevel(PlainLevel());
    return timer();
  };
  EXPECT_EQ(firstFrame(), "MAX");
  CurrentGame::SetLives(3);
  Life::SetLastLifeSpentTime(ServerClock::now() - 60);
  // A life takes 1800 seconds and 60 have passed, so 1740 are left, which is 29:00. The second
  // value allows for a tick in between.
  EXPECT_THAT(firstFrame(), testing::AnyOf("29:00", "28:59"));
  CurrentGame::SetInfiniteLives(3600);
  EXPECT_THAT(firstFrame(), testing::AnyOf("01:00:00", "00:59:59"));
}

// The time service is a real server, which answers what the test says.
class ServerTime : public Lives {
 protected:
  static constexpr std::int64_t kDown = -1;
  static constexpr std::int64_t kGarbled = -2;

  ServerTime() { game.options.content.timeUrl = server.url(); }

  // Until the game has heard it.
  void SetServerTime(std::int64_t time) {
    seconds = time;
    game.WaitUntil([time] { return ServerClock::serverTime() == time; });
    game.RunFrames(2);
  }

  // Declared before the server, whose handler reads it from another thread.
  std::atomic<std::int64_t> seconds = kDown;
  LoopbackServer server{[this](const LoopbackServer::Request&) -> LoopbackServer::Reply {
    if (seconds == kDown) return {.status = 503};
    // The answer is in milliseconds, made by adding 999 to the digits of the seconds: 2799 is sent
    // as 2799999. The clock must cut this down to 2799, not round it up.
    return {.body = seconds == kGarbled ? R"({"time":"12:00"})"
                                        : fmt::format(R"({{"time":"{}999"}})", seconds.load())};
  }};
};

TEST_F(ServerTime, CountsTheLivesWhateverTheDeviceSays) {
  CurrentGame::SetLives(3);
  Life::SetLastLifeSpentTime(1000);
  Play();
  // The next life is due at 1000 + 1800 = 2800, so one second is missing here.
  SetServerTime(2799);
  EXPECT_EQ(server.requests().at(0).path, "/v2/time");
  EXPECT_EQ(timer(), "00:01");
  EXPECT_EQ(CurrentGame::lives(), 3);

  SetServerTime(2801);
  Relaunch(100 * kSecondsPerLife);
  EXPECT_EQ(CurrentGame::lives(), 4);
  // The stamp moves on by one whole period, to 2800 and not 2801, so the extra second counts
  // towards the next life. The device's clock, far ahead by now, changes nothing.
  EXPECT_EQ(Life::lastLifeSpentTime(), 2800);
}

TEST_F(ServerTime, AFailingServiceIsAskedNoFasterThanThePollAndTheLastGoodTimeStays) {
  Play();
  SetServerTime(5000);
  for (const std::int64_t failure : {kDown, kGarbled}) {
    seconds = failure;
    CurrentGame::SetLives(4);  // the timer now wants a stamp, every frame
    const std::size_t before = server.requests().size();
    game.Wait(20);
    // A request per frame would run far past five in 20 seconds.
    EXPECT_LE(server.requests().size() - before, 5u);
    EXPECT_EQ(ServerClock::serverTime(), 5000);
    // With no fresh answer the stamp stays at 0 and does not take the old 5000.
    EXPECT_EQ(Life::lastLifeSpentTime(), 0);
  }
  SetServerTime(6000);
  EXPECT_EQ(Life::lastLifeSpentTime(), 6000);
}

TEST_F(ServerTime, ALastLifeLostWhileTheServiceIsDownStaysLostUntilItsTimerBringsItBack) {
  std::int64_t time = 10000;
  for (const char* wayOut : {"Restart", "GiveUp"}) {
    SCOPED_TRACE(wayOut);
    seconds = kDown;
    CurrentGame::SetLives(1);
    Play();
    TapAndSettle({0});
    // The string_view makes this compare the text, not two pointers.
    if (wayOut == std::string_view("GiveUp")) Lose();
    game.Click(wayOut);
    AwaitNextScene();
    Relaunch();
    Play();
    EXPECT_EQ(CurrentGame::lives(), 0);
    EXPECT_THAT(popups(), ElementsAre("OOLPopup"));

    SetServerTime(time);
    game.WaitUntil([] { return Life::lastLifeSpentTime() != 0; });
    // The new time is kept for the second pass, so the server's clock does not run backwards
    // between the two.
    SetServerTime(time += kSecondsPerLife + 10);
    ExpectPlayGoesOn(1);
  }
}

TEST_F(ServerTime, InfiniteLivesGrantedWhileNoWidgetExistsGetTheirWholeWindow) {
  CurrentGame::SetInfiniteLives(3600);
  Play();
  SetServerTime(10000);
  // No part of the hour is used up before the server's first answer.
  EXPECT_EQ(CurrentGame::infiniteLives(), 3600);
  EXPECT_EQ(timer(), "01:00:00");
}

TEST_F(ServerTime, InfiniteLivesGrantedBeforeTheFirstAnswerStartWithIt) {
  Play();
  CurrentGame::SetInfiniteLives(3600);
  game.Wait(10);
  SetServerTime(10000);
  EXPECT_EQ(timer(), "01:00:00");

  SetServerTime(13000);
  // This sets the length of the window, not its start. It began at 10000 and now ends at 17200,
  // which is why one second is left at 17199.
  CurrentGame::SetInfiniteLives(7200);
  SetServerTime(17199);
  EXPECT_EQ(timer(), "00:01");
  SetServerTime(17200);
  EXPECT_EQ(CurrentGame::infiniteLives(), 0);
  EXPECT_TRUE(Level::Instance->life->livesText->isActive());
}

}  // namespace
}  // namespace tuppence
