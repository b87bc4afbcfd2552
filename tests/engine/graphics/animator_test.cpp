/*
 * Plays a small set of states that write to `lid`, and checks how triggers and flags move the
 * animator between them. Changes asked for between frames take effect when the next frame runs.
 */
#include "engine/graphics/animator.h"

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  // Starts at a value that no pose gives, so that a 0 proves the first state was posed at once.
  float lid = -1;
  Animator& animator = SceneObject::Create("Box").Add<Animator>(std::vector<AnimatorState>{
      {.name = "Shut", .pose = [this](float) { lid = 0; }},
      {.name = "Opening", .enteredBy = "Open", .duration = 1, .pose = [this](float t) { lid = t; }},
      {.name = "Flapping", .enteredBy = "Windy", .duration = 1, .loops = true, .pose = [this](float t) {
         lid = t;
       }}});
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceAndThenLeavesThePoseAlone) {
  EXPECT_EQ(lid, 0);
  animator.SetTrigger("Open");
  // A trigger that no state answers to must not get in the way of the real one.
  animator.SetTrigger("Unknown");
  EXPECT_EQ(animator.stateName(), "Shut");

  RunFor(0.5);
  EXPECT_NEAR(lid, 0.5f, 0.01f);
  EXPECT_THAT(animator.pendingTriggers(), testing::IsEmpty());
  RunFor(1);
  EXPECT_EQ(lid, 1);
  // Overwrites the pose by hand: a state that has played to its end must not write it again.
  lid = 7;
  RunFrames(1);
  EXPECT_EQ(lid, 7);
}

TEST_F(AnimatorTest, AResetTriggerNeverFires) {
  animator.SetTrigger("Open");
  // One reset must clear the trigger however often it was set.
  animator.SetTrigger("Open");
  animator.ResetTrigger("Open");
  RunFrames(1);
  EXPECT_EQ(animator.stateName(), "Shut");
}

TEST_F(AnimatorTest, AFlagHoldsItsStateUntilItIsCleared) {
  animator.SetBool("Windy", true);
  RunFor(1);
  animator.SetBool("Windy", true);
  RunFor(0.25);
  // After 1.25 seconds, a loop of one second is a quarter of the way through.
  EXPECT_NEAR(lid, 0.25f, 0.01f);

  animator.SetBool("Windy", false);
  RunFrames(1);
  EXPECT_EQ(animator.stateName(), "Shut");
  EXPECT_EQ(lid, 0);
}

}  // namespace
}  // namespace tuppence
