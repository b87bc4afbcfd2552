/*
 * Runs the game without input and counts the frames that allocate memory and those that change the
 * picture. Each test sets up a level, then has the fixture watch it twice for 20 simulated seconds
 * and keeps only the second count. The allocation counter belongs to the thread, so work on other
 * threads does not show up here.
 */
#include "engine/render/frame_describer.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"
#include "rest/allocation_count.h"
#include "support/scenario_test.h"
#include "support/small_level.h"

namespace tuppence {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kWatchedSeconds = 20;
// One request for the time every five seconds makes 20 / 5 = 4 frames that may allocate.
constexpr int kTimePolls = kWatchedSeconds / 5;

// What the game does while the player only looks at it.
class RestTest : public ScenarioTest {
 protected:
  struct Activity {
    int allocatingFrames = 0;
    int newPictures = 0;
  };

  void SetUp() override {
    TutorialProgress::SetFtueDone(true);
    LevelContext::SetSelectedIndex(22);
  }

  // After a first spell, in which ropes come to hang still, every digit is drawn and lists reach their size.
  Activity ActivityAtRest() {
    Watch();
    return Watch();
  }

 private:
  Activity Watch() {
    Activity activity;
    for (int frame = 0; frame < kWatchedSeconds * kFramesPerSecond; ++frame) {
      // Taken before the frame runs, so that both the game's work and the describer's count.
      // However often a frame allocates, it adds just 1.
      const long before = AllocationCount();
      game.RunFrames(1);
      activity.newPictures += describer_.Describe();
      activity.allocatingFrames += AllocationCount() > before;
    }
    return activity;
  }

  FrameDescriber describer_;
};

SmallLevel Obstacles() {
  // The calls below the list name its entries by their first number, such as 5 and 7 for the rope,
  // so a renumbered entry has to be changed there too.
  return SmallLevel("RBG", {{0, "5R? 5B"},
                            {2, "5G 5R*"},
                            {3, "5B#"},
                            {4, "5Go"},
                            {5, "5R"},
                            {7, "5B"},
                            {8, "5G^"},
                            {9, "5R"},
                            {10, "5B"},
                            {12, "5G"},
                            {13, "5R"},
                            {15, "5B"},
                            {16, "5B"},
                            {17, "5G"}})
      .Rope({5, 4}, {7, 4})
      .Chain({{10, 4}, {12, 4}})
      .Key({9, 4}, {13, 4})
      .Glass(15, 5)
      .Tunnel(17, "5Y");
}

TEST_F(RestTest, ABoardOfObstaclesKeepsItsPictureAndAllocatesOnlyToAskTheTime) {
  game.PlayLevel(Obstacles());
  game.Settle();
  // The tap is over before the watch starts, so its own changes to the picture are not counted.
  TapAndSettle({0});
  const Activity activity = ActivityAtRest();
  EXPECT_LE(activity.allocatingFrames, kTimePolls);
  EXPECT_EQ(activity.newPictures, 0);
}

TEST_F(RestTest, TheLivesTimerChangesThePictureOnceASecondWithoutAllocating) {
  game.PlayLevel(SmallLevel("RB", {{0, "15R"}, {1, "15B"}}));
  game.Settle();
  CurrentGame::SetLives(2);
  const Activity activity = ActivityAtRest();
  EXPECT_LE(activity.allocatingFrames, kTimePolls);
  // Between 19 and 21 pictures pass, since a watch of 20 seconds can catch one change more or less
  // at its ends.
  EXPECT_NEAR(activity.newPictures, kWatchedSeconds, 1);
}

TEST_F(RestTest, ABurningFuseAllocatesNothing) {
  game.PlayLevel(SmallLevel("RB", {{0, "10R 5R!"}, {1, "15B"}}).Fuse(1));
  const Activity activity = ActivityAtRest();
  EXPECT_LE(activity.allocatingFrames, kTimePolls);
  // Without this check a fuse that had stopped burning, or never began, would pass as one that
  // does not allocate.
  EXPECT_GT(activity.newPictures, 0);
}

}  // namespace
}  // namespace tuppence
