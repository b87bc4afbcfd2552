/*
 * Plays the guided levels and the one-time hints through real presses, and checks what the
 * tutorial shows on screen. The free functions read the live FTUE, canvas and board, so they need
 * a running game with that scene loaded. LaunchAt picks a level through saved preferences, and
 * PressUnderTheFinger follows the hand as a player would. What has been shown is remembered
 * between launches, which is why several tests start the same level twice.
 */
#include "engine/ui/canvas.h"
#include "game/board/board.h"
#include "game/board/tutorial/ftue.h"
#include "game/board/tutorial/hand.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/game_config.h"
#include "game/widgets/pause.h"
#include "support/journal_reader.h"
#include "support/scenario_test.h"

namespace tuppence {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const Canvas& TutorialCanvas() { return *FTUE::Instance->object().Get<Canvas>(); }
bool IsHandShown() { return FTUE::Instance->handRect->object().activeInHierarchy(); }
bool RedGlows() { return gameConfig().materialsCoin[static_cast<int>(CoinColor::Red)]->emissionOn; }

std::string ShownHint() {
  // A hint is hidden by scaling its box to zero, so the text alone does not tell whether it can be
  // seen.
  return FTUE::Instance->textRect->object().localScale().x > 0 ? FTUE::Instance->infoText->text() : "";
}

// Tries points 10 canvas units apart over the box around the hint. Each goes from the box's own
// space through the canvas to the screen, where the board is asked for a coin.
bool HintCoversACoin() {
  const RectTransform& box = RectTransform::Of(*FTUE::Instance->infoText->object().parent());
  const Rect area = box.rect();
  for (float y = area.min.y; y <= area.max.y; y += 10) {
    for (float x = area.min.x; x <= area.max.x; x += 10) {
      const Vec2 point = TutorialCanvas().CanvasToScreen(box.object().TransformPoint({x, y, 0}));
      if (Board::Instance->CoinAtScreenPoint(point)) return true;
    }
  }
  return false;
}

class TutorialTest : public ScenarioTest {
 protected:
  // The preferences are written between the two runs, so the new run finds them at its start.
  // Clearing the moved flag makes a repeated level begin as if untouched.
  void LaunchAt(int level) {
    game.Quit();
    TutorialProgress::SetFtueDone(true);
    Prefs::Set("SelectedLevelIndex", level);
    Prefs::Set("movedOnceOnCurrentLevel", 0);
    Relaunch();
  }

  void PressAt(Vec2 windowPoint) {
    game.Press(windowPoint);
    game.Release();
    game.Settle();
    game.Wait(0.6);
  }

  void PressUnderTheFinger() {
    ASSERT_TRUE(IsHandShown());
    const SceneObject& hand = FTUE::Instance->handRect->object();
    const Vec2 tip =
        TutorialCanvas().CanvasToScreen(hand.TransformPoint({hand.Get<Hand>()->rippleOffset, 0}));
    // The canvas counts y from the bottom and a press counts it from the top: on a screen 960
    // high, a tip at y 200 is pressed at 760.
    PressAt({tip.x, TutorialCanvas().pixelSize().y - tip.y});
  }

  std::vector<std::string> Controls() { return game.State()["controls"]; }
};

class GuidedLevelTest : public TutorialTest, public testing::WithParamInterface<Vec2i> {
 protected:
  // Runs before the test body, so the window size is set before the game starts.
  GuidedLevelTest() { game.options.size = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Screens, GuidedLevelTest,
                         testing::Values(Vec2i(540, 960), Vec2i(1080, 2340), Vec2i(1280, 720)));

TEST_P(GuidedLevelTest, ANewPlayerWinsTheFirstLevelByFollowingTheHand) {
  game.Start();
  EXPECT_EQ(game.State()["scene"], "Loader");
  game.Settle();
  TapAndSettle({6, 9});
  EXPECT_EQ(game.State()["board"]["box"], 0) << "only the pile under the hand takes a tap";
  EXPECT_FALSE(HintCoversACoin());

  for (int step = 0; step < 6; ++step) {
    // Each press must advance the tutorial by exactly one step, otherwise the remaining presses
    // would follow the wrong hand.
    ASSERT_EQ(TutorialProgress::step(), step);
    EXPECT_THAT(ShownHint(), HasSubstr(step < 3 ? "#4FFA5A" : "#5EDCFF"));
    EXPECT_FALSE(TutorialProgress::ftueDone());
    PressUnderTheFinger();
  }
  EXPECT_EQ(game.State()["board"]["outcome"], "won");
  EXPECT_EQ(ShownHint(), "");
  EXPECT_FALSE(IsHandShown());

  game.Click("Collect");
  // Both conditions are needed: the finished board still says "won", so the level number alone
  // would not show that the next board is in play.
  game.WaitUntil([&] { return game.State()["level"] == 2 && game.State()["board"]["outcome"] == "playing"; });
  game.Settle();
  EXPECT_FALSE(IsHandShown());
  game.Quit();
  const auto events = EventParameters(dataDir() / "analytics.jsonl", "FTUE_1_Finished");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["level"], 1);
}

TEST_P(GuidedLevelTest, TheNextBoxIsExplainedOnceButTheHandLeadsEveryTime) {
  // The second pass launches the same level with the preferences of the first, so the explanation,
  // the pause and the glow must be gone while the hand remains.
  for (const bool firstTime : {true, false}) {
    LaunchAt(11);
    EXPECT_EQ(IsPlayPaused(), firstTime);
    EXPECT_THAT(Controls(), Not(Contains("Restart")));
    // This press lands about 1.6 seconds before the checks, counting the wait inside PressAt, and
    // must not dismiss the explanation.
    PressAt({5, 5});
    game.Wait(1);
    EXPECT_EQ(IsPlayPaused(), firstTime) << "the press came too early";
    EXPECT_FALSE(IsHandShown());
    EXPECT_EQ(ShownHint().starts_with("Next box is"), firstTime);
    EXPECT_EQ(FTUE::Instance->ftueBox->activeSelf(), firstTime);
    EXPECT_EQ(RedGlows(), firstTime);
    EXPECT_FALSE(HintCoversACoin());

    game.Wait(2);
    // After the longer wait a press is accepted. On the first pass it replaces the explanation
    // with the next hint; on neither pass does it advance the tutorial, as the loop below still
    // begins at step 0.
    PressAt(*game.Aim(firstTime ? 3 : 4));
    EXPECT_EQ(ShownHint().starts_with("Aim for"), firstTime);
    EXPECT_FALSE(HintCoversACoin());
    for (int step = 0; step < 3; ++step) {
      ASSERT_EQ(TutorialProgress::step(), step);
      PressUnderTheFinger();
    }
    EXPECT_FALSE(IsHandShown() || RedGlows() || IsPlayPaused());
    EXPECT_EQ(ShownHint(), "");
    EXPECT_THAT(Controls(), Contains("Restart"));
  }
}

TEST_F(TutorialTest, AnUnfinishedFirstLevelStartsOver) {
  Relaunch();
  TapAndSettle({8, 6});
  Relaunch();
  EXPECT_EQ(TutorialProgress::step(), 0);
  PressUnderTheFinger();
  EXPECT_EQ(game.State()["board"]["box"], 5);
}

TEST_F(TutorialTest, EachHintShowsOnceAndClearOfThePiles) {
  const std::pair<int, const char*> hints[] = {{5, "hidden coins"}, {15, "Connected"}, {25, "Glass Panels"},
                                               {35, "ice"},         {55, "Shutter"},   {80, "padlock"},
                                               {101, "chains"},     {126, "bombs"}};
  // Every level is launched twice: the first launch must show its hint, the second must show none.
  for (const auto& [level, word] : hints) {
    SCOPED_TRACE(level);
    LaunchAt(level);
    game.Wait(5);
    EXPECT_THAT(ShownHint(), HasSubstr(word));
    EXPECT_FALSE(HintCoversACoin());
    LaunchAt(level);
    EXPECT_EQ(ShownHint(), "");
  }
}

}  // namespace
}  // namespace tuppence
