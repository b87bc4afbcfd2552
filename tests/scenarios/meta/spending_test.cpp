#include "scenarios/meta/meta_scenario.h"

namespace tuppence {
namespace {

using testing::Contains;
using testing::Not;

class Spending : public MetaScenario {
 public:  // the cases below point at these
  void Lose() {
    Play();
    MetaScenario::Lose();
  }
  void RunOutOfLives() {
    CurrentGame::SetLives(1);
    Play();
    TapAndSettle({0});
    game.Click("Restart");
    AwaitNextScene();
  }
  void OfferExtraSlots() {
    Play();
    game.Click("ExtraBuffer");
    game.Settle();
  }
};

// As when the shop has just paid for coins and the player goes straight back to what they were short of.
TEST_F(Spending, CoinsStillOnTheirWayToTheBalancePayForWhatIsTappedMeanwhile) {
  struct Case {
    const char* control;
    int price;
    void (Spending::*reach)();
  };
  const Case cases[] = {{"KeepPlaying", 250, &Spending::Lose},
                        {"Refill", 300, &Spending::RunOutOfLives},
                        {"Buy", 225, &Spending::OfferExtraSlots}};
  for (const Case& spend : cases) {
    SCOPED_TRACE(spend.control);
    CurrentGame::SetMoney(0);
    // Nothing is owed for the case before.
    CurrentGame::SetLives(CurrentGame::kMaxLives);
    CurrentGame::SetLifeLost(false);
    CurrentGame::SetMovedOnceOnCurrentLevel(false);
    (this->*spend.reach)();
    Level::Instance->SpawnCoins(spend.price);
    game.Wait(0.1);
    game.Click(spend.control);
    game.Settle();
    EXPECT_EQ(CurrentGame::money(), 0);
    EXPECT_THAT(popups(), Not(Contains("IAPPopup")));
  }
}

}  // namespace
}  // namespace tuppence
