/*
 * Buys through the shop and the popups that lead to it, then checks what was credited, what was
 * saved and whether the board takes taps again. Press and Buy drive the store's confirmation, and
 * goods may land some time later, hence the waits before balances are read. Popups can lie on top
 * of one another and a level can end beneath them, so several tests look at the list of open
 * popups as well as at the goods. Relaunching or killing the game shows what had already reached
 * the disk.
 */
#include "game/meta/shop/iap_offer.h"
#include "game/meta/shop/iap_popup.h"
#include "game/meta/shop/no_ads_popup.h"
#include "game/widgets/layouts.h"
#include "scenarios/shop/shop_scenario.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class Buying : public ShopScenario {
 protected:
  void OpenShop() {
    Play();
    Press({"Shop"});
  }

  // Coins, lives, seconds of infinite lives, and the three boosters.
  static std::vector<int> Goods() {
    using namespace CurrentGame;
    return {money(),
            lives(),
            infiniteLives(),
            boosterCount(BoosterType::ExtraBuffer),
            boosterCount(BoosterType::DoubleHolder),
            boosterCount(BoosterType::CoinPicker)};
  }

  // Finds the named control and climbs to the offer that holds it. The shop has to be open and the
  // name present, as neither result is checked for null.
  static IAPOffer& Slot(std::string_view offer) {
    return *IAPPopup::activePopup->object().Find(offer)->GetInParent<IAPOffer>();
  }

  void ExpectTheBoardToTakeTaps() {
    EXPECT_THAT(popups(), IsEmpty());
    TapAndSettle({0});
    // Cell 0 starts with 15 coins and one tap takes the top 5. The 10 left also prove that no
    // earlier tap got through.
    EXPECT_THAT(board()["cells"][0]["coins"], SizeIs(10));
  }
};

TEST_F(Buying, CancellingChangesNothingAndConfirmingPays) {
  OpenShop();
  ScrollTo("coins_2");
  Press({"coins_2"});
  EXPECT_THAT(controls(), UnorderedElementsAre("ConfirmPurchase", "CancelPurchase"));
  Press({"CancelPurchase"});
  game.Wait(2);
  EXPECT_EQ(CurrentGame::money(), kMoney);
  EXPECT_FALSE(Prefs::HasKey("mosk-shop-data"));

  Press({"coins_2", "ConfirmPurchase"});
  game.Wait(2);
  EXPECT_EQ(CurrentGame::money(), kMoney + 1100);
  // Stops the test here if the list is empty, since the next line reads its first entry.
  ASSERT_THAT(Events("shop_purchase"), SizeIs(1));
  EXPECT_EQ(Events("shop_purchase")[0]["purchase_type"], "iap");
  Press({"Close"});
  ExpectTheBoardToTakeTaps();
}

// Whatever comes between the purchase and the landing of its coins and its heart.
class EveryItemIsCreditedOnce : public Buying {
 protected:
  // Starting at 2 lives makes the heart count, as full lives would hide a missing one. The
  // purchase is confirmed here, so a test body consists of nothing but the interruption.
  void SetUp() override {
    CurrentGame::SetLives(2);
    OpenShop();
    Buy("treasure_chest");
  }
  // The checks sit here because they are the same for all the interruptions. Goods are compared
  // again after a relaunch, which would show an item that was not saved or was credited a second
  // time. The values follow the order of Goods.
  void TearDown() override {
    const std::vector<int> expected{kMoney + 6000, 5, 21600, 15, 15, 15};
    game.Wait(3);
    EXPECT_EQ(Goods(), expected);
    Relaunch();
    EXPECT_EQ(Goods(), expected);
    Buying::TearDown();
  }
};

TEST_F(EveryItemIsCreditedOnce, WhenTheShopCloses) { game.Click("Close"); }
TEST_F(EveryItemIsCreditedOnce, WhenTheSceneEnds) { Play(); }
TEST_F(EveryItemIsCreditedOnce, WhenTheGameQuits) { Relaunch(); }
TEST_F(EveryItemIsCreditedOnce, WhenTheGameIsKilled) { KillAndRelaunch(); }

TEST_F(Buying, TheGiftUnlocksTheTimedOfferWhichEndsBeforeThePlayersEyes) {
  OpenShop();
  EXPECT_FALSE(CanPress("starter_deal"));
  Press({"welcome_gift"});
  EXPECT_FALSE(CanPress("welcome_gift"));
  EXPECT_TRUE(CanPress("starter_deal"));

  // Leaves ten minutes of a day-long offer; the 601 seconds below then carry it just past its end.
  game.AdvanceClock(24 * 3600 - 600);
  game.Wait(0.1);
  // Less the seconds that the gift took to land.
  EXPECT_THAT(Slot("starter_deal").timerText->text(), testing::MatchesRegex("0:(10:00|09:5[0-9])"));
  game.AdvanceClock(601);
  game.Wait(0.1);
  EXPECT_FALSE(CanPress("starter_deal"));
  EXPECT_EQ(Slot("starter_deal").noticeText->text(), "Offer ended");
}

TEST_F(Buying, TheRewardedOfferPaysOnlyForAWholeAdvert) {
  OpenShop();
  // The unpaid round has to come first, because the balance is not reset: 1000, then 1025.
  for (const auto& [seconds, gain] : {std::pair{1, 0}, std::pair{6, 25}}) {
    Press({"advert_coins"});
    game.Wait(seconds);
    Press({"CloseAdvert"});
    game.Wait(2);
    EXPECT_EQ(CurrentGame::money(), kMoney + gain);
  }
}

TEST_F(Buying, NoAdsTakesItsBlockAndTheBannerAwayForGood) {
  OpenShop();
  const IAPPopup& shop = *IAPPopup::activePopup;
  // Measured before the purchase, while the block is still part of the layout.
  const float shrinkage = 200 + RectTransform::Of(*shop.noAdsParent).size().y;
  const float height = shop.layoutGroup->rectSize().y;
  EXPECT_TRUE(CanPress("Banner"));
  Buy("no_ads");
  game.Wait(0.1);
  EXPECT_FLOAT_EQ(shop.layoutGroup->rectSize().y, height - shrinkage);
  EXPECT_FALSE(CanPress("Banner"));

  Relaunch();
  Press({"Shop"});
  EXPECT_FALSE(IAPPopup::activePopup->noAdsParent->activeSelf());
  EXPECT_FALSE(CanPress("Banner"));
}

TEST_F(Buying, AHardLevelsBundlePaysForPlayingOn) {
  CurrentGame::SetMoney(0);
  LevelData level = PlainLevel();
  level.hard = true;
  Play(level);
  game.Wait(3);
  Lose();
  Press({"KeepPlaying"});
  EXPECT_THAT(popups(), ElementsAre("ResultPopup", "IAPPopup"));
  Press({"Close", "BuyBundle", "CancelPurchase", "BuyBundle", "ConfirmPurchase"});
  EXPECT_FALSE(CanPress("BuyBundle"));
  game.Wait(2);
  Press({"KeepPlaying"});
  // The bundle brings 750 coins and playing on costs 250, which leaves 500.
  EXPECT_EQ(CurrentGame::money(), 750 - 250);
  EXPECT_EQ(board()["outcome"], "playing");
}

// The loss would cost one of the 5 lives once the game ends on its screen. Both ways of ending are
// tried, one of them two hours later, when the purchase no longer covers the player but must still
// have spared that life.
TEST_F(Buying, InfiniteLivesBoughtOnTheLossScreenSpareTheLifeWhenTheGameEndsThere) {
  LevelData level = PlainLevel();
  level.hard = true;
  for (const bool killed : {false, true}) {
    Play(level);
    game.Wait(3);
    Lose();
    Press({"BuyBundle", "ConfirmPurchase"});
    game.Wait(2);
    if (killed) {
      KillAndRelaunch();
    } else {
      Relaunch(2 * 3600);  // the window has ended by then
    }
    EXPECT_EQ(CurrentGame::lives(), 5);
  }
}

TEST_F(Buying, InfiniteLivesEndBeingOutOfLives) {
  CurrentGame::SetMoney(0);
  CurrentGame::SetLives(0);
  // Counts the wait for the next life from now, so none comes back by itself during the test.
  Prefs::Set("lastLifeSpentTime", std::to_string(Level::GetLocalTimeAsLong()));
  Play();
  Press({"Refill", "Close"});
  EXPECT_THAT(popups(), ElementsAre("OOLPopup"));
  Press({"Refill"});
  Buy("lives_1");
  Press({"Close"});
  game.Wait(1);
  ExpectTheBoardToTakeTaps();
}

TEST_F(Buying, TheBoardWaitsForTheLastOfSeveralPopupsWhateverTheirOrder) {
  CurrentGame::SetMoney(0);
  Prefs::Set("booster_extra_buffer_claimed", 1);
  Play();
  Press({"ExtraBuffer", "Buy"});
  ScrollTo("no_ads");
  NoAdsPopup::Show(true);
  // A second call must not stack another popup: the list below names NoAdsPopup once.
  NoAdsPopup::Show(true);
  game.Settle();
  Press({"BuyNoAds"});
  EXPECT_THAT(popups(), ElementsAre("BoosterPopup", "IAPPopup", "NoAdsPopup", "StoreSheet"));

  // Closes the shop from the middle of the pile. The taps in the loop must then do nothing,
  // because the board may wake only when the last popup has gone.
  IAPPopup::activePopup->HideClass();
  for (const char* wayOut : {"ConfirmPurchase", "Close"}) {
    TapAndSettle({0});
    Press({wayOut});
  }
  ExpectTheBoardToTakeTaps();
}

// The shop is opened while the outcome is on its way.
TEST_F(Buying, ALossWhileTheShopIsOpenIsShownOnceItCloses) {
  Play();
  // Four taps put 20 coins in the holders and fill them; the fifth has nowhere to go and decides
  // the loss.
  TapAndSettle({0, 0, 0, 1});
  game.Tap(1);  // into the bin
  Press({"Shop"});
  game.Wait(2);
  EXPECT_THAT(popups(), ElementsAre("IAPPopup"));
  Buy("coins_1");
  game.Wait(2);
  EXPECT_EQ(CurrentGame::money(), kMoney + 500);
  Press({"Close"});
  game.Wait(1);
  EXPECT_THAT(popups(), ElementsAre("ResultPopup"));
  EXPECT_TRUE(CanPress("GiveUp"));
}

TEST_F(Buying, AWinWhileTheShopIsOpenIsKeptEvenWhenTheGameIsKilledThere) {
  Play();
  game.Tap(kWinningCell);
  game.Click("Shop");
  game.Wait(3);
  EXPECT_THAT(popups(), ElementsAre("IAPPopup"));
  KillAndRelaunch();
  // The result screen never opened, so the reward of 10 and the step to level 21 must have been
  // saved without it.
  EXPECT_EQ(CurrentGame::money(), kMoney + 10);
  EXPECT_EQ(Level::selectedIndex(), kLevel + 1);
}

TEST_F(Buying, TheCountersLeadToTheShop) {
  Play();
  for (const char* counter : {"Lives", "Coins"}) {
    Press({counter});
    EXPECT_THAT(popups(), ElementsAre("IAPPopup")) << counter;
    Press({"Close"});
  }
}

}  // namespace
}  // namespace tuppence
