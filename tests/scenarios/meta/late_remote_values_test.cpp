/*
 * Holds back the remote config until a popup or win screen is already showing the built-in
 * numbers, then lets it arrive and checks that the player pays or gets what the screen says. A
 * loopback server blocks its answer on the arrived flag, which the tests set from their own
 * thread.
 */
#include <atomic>
#include <thread>

#include "game/board/board.h"
#include "game/meta/boosters/booster_popup.h"
#include "game/meta/result/result_popup.h"
#include "game/meta/result/reward_dial.h"
#include "scenarios/meta/meta_scenario.h"
#include "sdk/core/mosk_core.h"
#include "support/loopback_server.h"

namespace tuppence {
namespace {

// Remote values that come after the loader has stopped waiting for them, while a screen shows the old ones.
class LateRemoteValues : public MetaScenario {
 protected:
  LateRemoteValues() { game.options.content.remoteConfig = server.url(); }
  // Frees a request that is still waiting in the handler before the server member is destroyed.
  ~LateRemoteValues() override { arrived = true; }

  void StartBeforeTheValues() {
    // Has to come before the start, or a later pass of a loop would get its values at once.
    arrived = false;
    game.Quit();
    game.Start();
    game.WaitUntil([] { return Level::Instance.get(); }, "the game scene");
    game.Settle();
  }

  void LetTheValuesArrive() {
    arrived = true;
    game.WaitUntil([] { return mosk::MoskCore::remoteConfigManager().IsInitalized(); }, "the values");
    game.RunFrames(2);
  }

  // Declared before the server, whose handler reads it, so it is created first and outlives the
  // server. It is atomic because two threads use it.
  std::atomic<bool> arrived = false;
  LoopbackServer server{[this](const LoopbackServer::Request&) {
    while (!arrived) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return LoopbackServer::Reply{.body = R"({"booster_coin_picker_price": 900, " coin_per_level": 50})"};
  }};
};

TEST_F(LateRemoteValues, BoostersCostWhatTheirPopupShows) {
  StartBeforeTheValues();
  game.Click("CoinPicker");
  game.Settle();
  LetTheValuesArrive();
  // The new price is 900, but the open popup keeps 345 and must charge just that.
  EXPECT_EQ(BoosterPopup::activePopup->costText->text(), "345");
  game.Click("Buy");
  game.Wait(2);
  EXPECT_EQ(CurrentGame::money(), kMoney - 345);
  EXPECT_EQ(Events("boosterbooster_gained").back()["value"], 345);
}

TEST_F(LateRemoteValues, AWinPaysWhatItsScreenShows) {
  for (const bool advert : {false, true}) {
    SCOPED_TRACE(advert ? "advert" : "collect");
    StartBeforeTheValues();
    // Read anew in each pass, since the first one has already added its reward.
    const int money = CurrentGame::money();
    Board::Instance->DeclareWin();
    game.Settle();
    LetTheValuesArrive();
    const ResultPopup& screen = *ResultPopup::ActivePopup;
    EXPECT_EQ(screen.normalRewardText->text(), "10");
    int reward = 10;
    if (advert) {
      game.Click("WatchAdvert");
      // The factor is multiplied by the old reward of 10, not the new 50, and the cast drops the
      // fraction: a factor of 2.55 would pay 25.
      reward = static_cast<int>(screen.rewardedBar->rewardFactor() * 10);
      EXPECT_EQ(screen.adRewardText->text(), std::to_string(reward));
      game.Wait(6);
      game.Click("CloseAdvert");
    } else {
      game.Click("Collect");
    }
    // The popup behind screen belongs to the old scene, so it is not touched after this.
    AwaitNextScene();
    EXPECT_EQ(CurrentGame::money(), money + reward);
  }
}

}  // namespace
}  // namespace tuppence
