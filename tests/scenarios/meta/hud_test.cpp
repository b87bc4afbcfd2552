/*
 * Plays with the buttons around the board: boosters that are locked, given, bought, armed and
 * used, and the sound and vibration switches. The tests set up stock or money, click, and then
 * read the controls on offer, the popups, the logged events and the board. Several end with Win()
 * to show that the game can still be played after the popup or booster.
 */
#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "game/board/board.h"
#include "game/meta/boosters/booster.h"
#include "game/meta/boosters/picker_banner.h"
#include "scenarios/meta/meta_scenario.h"

namespace tuppence {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

class Hud : public MetaScenario {
 protected:
  static int Stock(BoosterType type) { return CurrentGame::boosterCount(type); }

  void ClickAndWait(std::string_view control, double seconds = 1) {
    game.Click(control);
    game.Wait(seconds);
  }
};

TEST_F(Hud, ABoosterIsLockedThenOfferedFreeUntilItIsClaimed) {
  Level::SetSelectedIndex(6);
  Play();
  EXPECT_THAT(controls(), Not(Contains("ExtraBuffer")));

  // One level later the booster comes with a free gift. A claim cut short before it lands is not
  // credited; the popup is simply shown again after the relaunch.
  Level::SetSelectedIndex(7);
  Play();
  ClickAndWait("Claim", 0.5);
  Relaunch();  // before it has landed
  EXPECT_EQ(Stock(BoosterType::ExtraBuffer), 0);
  ClickAndWait("Close", 2);  // closing claims it too
  EXPECT_EQ(Level::Instance->booster(BoosterType::ExtraBuffer).countText->text(), "1");
  Relaunch();
  EXPECT_THAT(popups(), IsEmpty());
  EXPECT_EQ(Stock(BoosterType::ExtraBuffer), 1);
}

TEST_F(Hud, ExtraSlotsAreBoughtInThreesAndUsedUntilTheRowIsFull) {
  Play();
  ClickAndWait("ExtraBuffer");
  game.Click("Buy");
  // The offer must be gone straight after the click, or a second one could buy again.
  EXPECT_THAT(controls(), Not(Contains("Buy")));
  game.Wait(2);
  EXPECT_EQ(CurrentGame::money(), kMoney - 225);
  EXPECT_EQ(Events("boosterbooster_gained").at(0)["source"], "extra_buffer_booster_popup");

  for (int i = 0; i < 3; ++i) ClickAndWait("ExtraBuffer");
  EXPECT_THAT(board()["holders"], SizeIs(7));
  EXPECT_EQ(Stock(BoosterType::ExtraBuffer), 0);
  EXPECT_THAT(Events("booster_used"), SizeIs(3));
  // The full row hides the button, not the empty stock: with nothing in stock, the same button
  // opened the shop above.
  EXPECT_THAT(controls(), Not(Contains("ExtraBuffer")));
  Win();
  EXPECT_EQ(board()["outcome"], "won");
}

TEST_F(Hud, ABoosterIsNotSoldToAPlayerWhoIsShort) {
  CurrentGame::SetMoney(284);
  Play();
  ClickAndWait("DoubleHolder");
  ClickAndWait("Buy", 2);
  EXPECT_EQ(CurrentGame::money(), 284);
  EXPECT_EQ(Stock(BoosterType::DoubleHolder), 0);
  EXPECT_THAT(popups(), Contains("BoosterPopup"));
  EXPECT_THAT(Events("cant_afford_double_holder"), SizeIs(1));
}

TEST_F(Hud, ABoosterWithoutAPopupToShowLeavesTheBoardInPlay) {
  // Marks the picker's video as already seen.
  Prefs::Set("VideoTutorial_CoinPicker", 1);
  Play();
  ClickAndWait("CoinPicker");
  EXPECT_THAT(popups(), IsEmpty());
  Win();
  EXPECT_EQ(board()["outcome"], "won");
}

TEST_F(Hud, TheDoubleHolderRestsWhileItIsInUseAndWhenOneBoxIsLeft) {
  CurrentGame::SetBoosterCount(BoosterType::DoubleHolder, 2);
  // Three boxes are wanted. Green is the second, so the tap on pile 2 can fill it only while the
  // double holder is in use.
  Play(SmallLevel("RGB", {{0, "15R"}, {2, "15G"}, {16, "15B"}}));
  ClickAndWait("DoubleHolder");
  EXPECT_THAT(controls(), Not(Contains("DoubleHolder")));
  TapAndSettle({2});
  EXPECT_EQ(board()["objectives"], nlohmann::json({2, 0}));
  EXPECT_THAT(controls(), Contains("DoubleHolder"));
  TapAndSettle({0});
  EXPECT_THAT(controls(), Not(Contains("DoubleHolder")));
  // One of the two was used, so the button is missing for want of a second box and not for want of
  // stock.
  EXPECT_EQ(Stock(BoosterType::DoubleHolder), 1);
}

TEST_F(Hud, ThePickerIsSpentByAPickAndNotByArmingIt) {
  CurrentGame::SetBoosterCount(BoosterType::CoinPicker, 2);
  // Ten reds lie under two blues, so the coins that the red box needs cannot be reached by an
  // ordinary tap.
  Play(SmallLevel("R", {{6, "10R 2B"}}));
  const Text& hint = *Level::Instance->pickerBanner->descText;
  game.Click("CoinPicker");
  ClickAndWait("CoinPicker");  // too soon to count
  EXPECT_EQ(hint.text(), "TAP ON COINS TO COLLECT");
  EXPECT_THAT(controls(), Not(Contains("ExtraBuffer")));

  const Vec2 buried =
      Camera::main->WorldToScreenPoint(Board::Instance->boardCells[6]->coins[2]->object().position());
  // WorldToScreenPoint counts y from the bottom of the screen and Press from the top, hence the
  // subtraction.
  game.Press({buried.x, static_cast<float>(Global<Screen>().size.y) - buried.y});
  game.Release();
  game.Wait(2);
  EXPECT_EQ(board()["box"], 10);
  EXPECT_EQ(Stock(BoosterType::CoinPicker), 1);
  EXPECT_EQ(Events("booster_used").at(0)["source"], "button_coin_picker");

  // Only the two blues are left and the box wants red, so arming finds nothing. The next click
  // disarms the picker and the stock stays at 1.
  ClickAndWait("CoinPicker");
  EXPECT_EQ(hint.text(), "NO COINS TO COLLECT");
  ClickAndWait("CoinPicker");
  EXPECT_EQ(Stock(BoosterType::CoinPicker), 1);
  EXPECT_THAT(controls(), IsSupersetOf({"ExtraBuffer", "DoubleHolder", "CoinPicker"}));
}

TEST_F(Hud, NoBoosterIsWastedOnABoardThatHasJustBeenLost) {
  CurrentGame::SetBoosterCount(BoosterType::ExtraBuffer, 1);
  Play();
  // On this level, three taps on pile 0 and two on pile 1 lose the game. The last is not waited
  // for, so the click falls between the certain loss and its popup.
  TapAndSettle({0, 0, 0, 1});
  game.Tap(1);
  game.WaitUntil([] { return Board::Instance->isOutcomeCertain(); });
  game.Click("ExtraBuffer");
  EXPECT_EQ(Stock(BoosterType::ExtraBuffer), 1);
}

TEST_F(Hud, TheSwitchesSilenceTheGameAndAreRemembered) {
  Play();
  for (const char* control : {"Settings", "Sound", "Vibration", "Close"}) ClickAndWait(control);
  // Drops what was recorded before the switches were off. The win after Quit then shows that they
  // were saved.
  game.recording = {};
  Win();
  game.Quit();
  Play();
  Win();
  EXPECT_THAT(LevelEndReasons(), ElementsAre("success", "success"));
  EXPECT_THAT(game.recording.sounds, IsEmpty());
  EXPECT_THAT(game.recording.vibrations, IsEmpty());
}

}  // namespace
}  // namespace tuppence
