/*
 * Tries the developer tools in a running game: the debug panel, the level chooser and the
 * recording hand. The fixture turns the debug option on and relaunches, so each test begins with
 * the tool buttons present. Some tests work the tools by pointer and keys, others call the
 * DebugOptions object directly, and both read the outcome from the game's state, the current
 * game's values or the camera.
 */
#include "engine/core/global.h"
#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "game/debug/debug_options.h"
#include "game/debug/recording_hand.h"
#include "game/foundation/current_game.h"
#include "game/levels/level_save_data.h"
#include "game/widgets/pause.h"
#include "support/scenario_test.h"

namespace tuppence {
namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

const std::vector<std::string> kToolButtons{"DebugOptions", "LevelSelector", "RecordingHand"};

class DeveloperToolsTest : public ScenarioTest {
 protected:
  DeveloperToolsTest() {
    game.options.content.debug = true;
    Relaunch();
  }

  static DebugOptions& options() { return Global<DebugOptions>(); }
  std::vector<std::string> Controls() { return game.State()["controls"]; }

  // For spots that are clicked by position and not by a control's name; the frame lets the game
  // take in the press and release.
  void ClickAt(Vec2 position) {
    game.Press(position);
    game.Release();
    game.RunFrames(1);
  }

  void ClickAndSettle(std::string_view control) {
    game.Click(control);
    game.Settle();
  }
};

TEST_F(DeveloperToolsTest, AreOfferedOnlyOnRequest) {
  EXPECT_THAT(Controls(), IsSupersetOf(kToolButtons));
  game.options.content.debug = false;
  Relaunch();
  EXPECT_THAT(Controls(), Not(Contains(AnyOfArray(kToolButtons))));
}

TEST_F(DeveloperToolsTest, ThePanelTakesPressesAndKeysBeforeTheBoard) {
  constexpr Vec2 kMoneyField{110, 288};
  constexpr Vec2 kMoreMoney{234, 288};
  // Found before the panel opens. The same point is clicked with the panel open, where it must not
  // move a coin, and again with it closed, where it must.
  const Vec2 pile = *game.Aim(8);
  game.Click("DebugOptions");
  game.RunFrames(3);

  ClickAt(kMoneyField);
  game.Key("e");
  EXPECT_FALSE(Input::KeyWentDown("e")) << "a key in a field is no shortcut";
  game.Type("2500");
  game.Key("return");
  ClickAt(kMoreMoney);
  // The typed 2500 plus one step of 100.
  EXPECT_EQ(CurrentGame::money(), 2600);
  ClickAt(kMoneyField);
  game.Type("999999");
  game.Key("return");
  // The typed 999999 is cut to the upper limit.
  EXPECT_EQ(CurrentGame::money(), 100000);

  ClickAt(pile);
  EXPECT_FALSE(CurrentGame::movedOnceOnCurrentLevel());
  game.Click("DebugOptions");
  ClickAt(pile);
  game.Settle();
  EXPECT_TRUE(CurrentGame::movedOnceOnCurrentLevel());
}

TEST_F(DeveloperToolsTest, OptionsMoveThePlayerBetweenLevels) {
  options().SetHealthAmount(3);
  // A move is made first, so that the level is under way when the options leave it.
  TapAndSettle({8});
  options().SetLevelAmount(4);
  options().SetLevel();
  game.Settle();
  EXPECT_EQ(game.State()["level"], 4);
  EXPECT_EQ(options().healthAmount(), 3) << "leaving this way costs no life";

  // With 3 played levels the list is "1,2,3" and the player stands on level 4; with 0 the list is
  // emptied and the player is back on level 1.
  for (const auto& [played, ids] : {std::pair(3, "1,2,3"), {0, ""}}) {
    options().SetPlayedLevelMax(played);
    options().AddPlayedLevels();
    game.Settle();
    EXPECT_EQ(LevelSaveData::playedLevelIDs(), ids);
    EXPECT_EQ(game.State()["level"], played + 1);
  }
}

TEST_F(DeveloperToolsTest, InfiniteLivesReadInHoursRoundedUp) {
  // 3600 seconds are just one hour, and a single second more already reads as 2.
  for (const auto& [seconds, hours] : {std::pair(1, 1), {3600, 1}, {3601, 2}}) {
    CurrentGame::SetInfiniteLives(seconds);
    EXPECT_EQ(options().infiniteHealthAmount(), hours);
  }
  options().SetInfiniteHealthAmount(0);
  EXPECT_EQ(CurrentGame::infiniteLives(), 0);
}

TEST_F(DeveloperToolsTest, TheViewCanBeChangedAndResetInALaterScene) {
  const Color sky = Camera::main->background->color;
  const Vec2 pile = *game.Aim(8);
  options().SetBackgroundHexColor("#a01020");
  // This text is no colour, so the one set before it must stay.
  options().SetBackgroundHexColor("no colour");
  options().SetLevel();
  game.Settle();
  EXPECT_EQ(options().backgroundHexColor(), "#A01020");
  EXPECT_EQ(Camera::main->background->color, Rgb(0xA01020));

  options().SetCameraPosY(1);
  options().SetCameraRotX(options().cameraRotX() + 5);
  options().SetCameraOrthoSize(10);
  // The angle starts at 325, and 5 more make 330.
  EXPECT_NEAR(options().cameraRotX(), 330, 0.01);
  EXPECT_GT(glm::distance(*game.Aim(8), pile), 10);
  options().ResetCameraSettings();
  options().ResetBackgroundColor();
  EXPECT_LT(glm::distance(*game.Aim(8), pile), 0.01);
  EXPECT_EQ(Camera::main->background->color, sky);
}

TEST_F(DeveloperToolsTest, TheChooserScrollsToEveryLevelAndTheHandFollowsIntoIt) {
  ClickAndSettle("LevelSelector");
  EXPECT_TRUE(IsPlayPaused());
  game.Click("Close");
  game.Wait(0.5);
  EXPECT_FALSE(IsPlayPaused());

  game.Click("RecordingHand");
  ClickAndSettle("LevelSelector");
  game.Move({270, 480});
  // A turn this long takes the list to its end, where Level200 must be offered and Level201 must
  // not.
  game.TurnWheel(-1000);
  game.Wait(2);
  EXPECT_THAT(Controls(), Not(Contains("Level201")));
  ClickAndSettle("Level200");
  EXPECT_EQ(game.State()["level"], 200);

  game.Move({370, 480});
  // The hand was switched on before level 200 was loaded, so finding it on the last screen canvas
  // in sorted order shows that it came along.
  const auto* hand = Canvas::Sorted(Canvas::Space::Screen).back()->object().GetInChildren<RecordingHand>();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->object().position(), Vec3(200, -45, 0));
}

}  // namespace
}  // namespace tuppence
