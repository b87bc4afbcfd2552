/*
 * Opens the game at the three levels that introduce a booster and checks that the popup's video
 * has a frame that changes within a second.
 */
#include "engine/ui/video_player.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/level_context.h"
#include "game/meta/boosters/booster_popup.h"
#include "support/scenario_test.h"

namespace tuppence {
namespace {

using BoosterClipsTest = ScenarioTest;

TEST_F(BoosterClipsTest, EachNewBoosterIsShownInAMovingClip) {
  TutorialProgress::SetFtueDone(true);
  for (const int level : {7, 9, 13}) {
    SCOPED_TRACE(level);
    LevelContext::SetSelectedIndex(level);
    Relaunch();
    const VideoPlayer& player = *BoosterPopup::activePopup->videoPlayer;
    ASSERT_TRUE(player.frame());
    const auto first = player.frame()->pixels;
    game.Wait(1);
    // EXPECT_NE would print both pictures in full on a failure.
    EXPECT_TRUE(player.frame()->pixels != first);
  }
}

}  // namespace
}  // namespace tuppence
