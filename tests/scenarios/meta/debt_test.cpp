/*
 * Checks that a reward still flying towards its counter is credited once, whatever happens to the
 * game meanwhile. Every test runs once per Interruption: it earns something, then hands
 * ExpectCreditedOnce a way to read the stock and the amount it should reach.
 */
#include "game/meta/lives/life.h"
#include "game/meta/result/result_popup.h"
#include "scenarios/meta/meta_scenario.h"

namespace tuppence {
namespace {

enum class Interruption { None, Reload, Pause, Quit, Kill };

// Whatever cuts a reward's flight short, the player ends up with it exactly once.
class Debts : public MetaScenario, public testing::WithParamInterface<Interruption> {
 protected:
  // The order matters: the stock must still be short when the interruption comes, right straight
  // after it, and unchanged after three more seconds and a relaunch, when a debt paid twice would
  // show.
  void ExpectCreditedOnce(int (*stock)(), int expected) {
    game.Wait(0.1);
    ASSERT_LT(stock(), expected) << "it should still be in the air";
    Interrupt();
    EXPECT_EQ(stock(), expected);
    game.Wait(3);
    Relaunch();
    EXPECT_EQ(stock(), expected);
  }

 private:
  void Interrupt() {
    switch (GetParam()) {
      case Interruption::None:
        return game.Wait(1.5);
      case Interruption::Reload:
        return game.PlayLevel(PlainLevel());
      case Interruption::Pause:
        game.SetPaused(true);
        return game.SetPaused(false);
      case Interruption::Quit:
        return game.Quit();
      case Interruption::Kill:
        return KillAndRelaunch();
    }
  }
};

TEST_P(Debts, CoinsForAWin) {
  Play();
  Win();
  game.Click("Collect");
  ExpectCreditedOnce(CurrentGame::money, kMoney + 10);
}

// Without the advert, which the player may still be watching.
TEST_P(Debts, CoinsForAWinLeftOnItsScreen) {
  Play();
  Win();
  // The other cases interrupt the game with the reward still uncollected, and it must be credited
  // all the same.
  if (GetParam() == Interruption::None) game.Click("Collect");
  ExpectCreditedOnce(CurrentGame::money, kMoney + 10);
}

TEST_P(Debts, CoinsForAWinsAdvert) {
  Play();
  Win();
  game.Click("WatchAdvert");
  game.Wait(6);
  // The advert's reward varies, so it is read from the screen before the popup goes.
  const int reward = ParseNumber<int>(ResultPopup::ActivePopup->adRewardText->text()).value();
  game.Click("CloseAdvert");
  ExpectCreditedOnce(CurrentGame::money, kMoney + reward);
}

TEST_P(Debts, BoughtBoosters) {
  Play();
  game.Click("CoinPicker");
  game.Settle();
  game.Click("Buy");
  ExpectCreditedOnce([] { return CurrentGame::boosterCount(BoosterType::CoinPicker); }, 3);
  EXPECT_EQ(CurrentGame::money(), kMoney - 345);
}

TEST_P(Debts, ALifeForAnAdvert) {
  CurrentGame::SetLives(0);
  // Starting the timer now keeps it from bringing a life of its own during the test.
  Life::SetLastLifeSpentTime(Level::GetLocalTimeAsLong());
  Play();
  game.Wait(2);
  WatchAdvert(true);
  ExpectCreditedOnce(CurrentGame::lives, 1);
}

TEST_P(Debts, TheShopsCoinsAndHeartWithNoShopOpen) {
  CurrentGame::SetLives(2);
  Play();
  Level::Instance->SpawnCoins(500);
  Level::Instance->SpawnHeart();
  ExpectCreditedOnce(CurrentGame::money, kMoney + 500);
  // The heart fills the lives from 2 up to 5.
  EXPECT_EQ(CurrentGame::lives(), 5);
}

std::string NameOfCase(const testing::TestParamInfo<Interruption>& info) {
  // The index counts the values passed to testing::Values, so both lists must keep the same order.
  return std::array{"None", "Reload", "Pause", "Quit", "Kill"}[info.index];
}

INSTANTIATE_TEST_SUITE_P(Interrupted, Debts,
                         testing::Values(Interruption::None, Interruption::Reload, Interruption::Pause,
                                         Interruption::Quit, Interruption::Kill),
                         NameOfCase);

}  // namespace
}  // namespace tuppence
