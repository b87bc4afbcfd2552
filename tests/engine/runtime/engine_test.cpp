/*
 * Drives a whole engine by hand, frame by frame, to pin down the order of work in a frame, how the
 * two clocks part in a stall, and what a relaunch must undo. The last test leaves state behind in
 * as many places as it can, then reads each one back after the relaunch.
 */
#include "support/engine_test.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/scene/witness.h"
#include "engine/tween/tween.h"

namespace tuppence {
namespace {

TEST_F(EngineTest, AFrameRunsItsStepsInOrder) {
  struct Stepper : Component {
    void Start() override { trace += "start "; }
    void FixedUpdate() override { trace += "fixed "; }
    void Update() override { trace += "update "; }
    void LateUpdate() override { trace += "late "; }
    std::string trace;
  };
  Stepper& stepper = SceneObject::Create("Stepper").Add<Stepper>();
  Tweens::Value(stepper, 0, 1, 1, [&](float) { stepper.trace += "tween "; });
  CallAfter(stepper, 0, [&] { stepper.trace += "routine "; });

  // Two and a half steps of time hold two whole fixed steps, hence "fixed fixed" but a single
  // update.
  engine->Frame(2.5 * kFrame);

  EXPECT_EQ(stepper.trace, "start fixed fixed update routine tween late ");
}

TEST_F(EngineTest, AStallMovesRealTimeOnButGameTimeOnlyALittle) {
  engine->Frame(3600);
  EXPECT_EQ(Time::realTime(), 3600);
  EXPECT_LT(Time::time(), 1);
}

TEST_F(EngineTest, QuitsInOrderAndLeavesNothingToTheNextRun) {
  std::string trace;
  // Outlives the relaunch, so the routine and the tween bound to it cannot end merely because
  // their owner died.
  Object survivor;
  const int firstDraw = Random::Range(0, 1 << 30);
  Witness& kept = SceneObject::Create("kept").Add<Witness>(trace);
  KeepAcrossScenes(kept.object());
  const Handle<Witness> plain = SceneObject::Create("plain").Add<Witness>(trace);
  // Assigns rather than appends, which drops the Awake and OnEnable notes made so far.
  Global<Application>().Quitting.Subscribe(survivor, [&] { trace = "quitting "; });
  CallAfter(survivor, 1, [&] { trace += "routine "; });
  Tweens::Value(survivor, 0, 1, 1, [&](float) { trace += "tween "; });
  Time::SetScale(3);
  Prefs::Set("coins", 1);

  Relaunch();
  RunFor(2);

  EXPECT_EQ(trace, "quitting plain.OnDestroy kept.OnDestroy ");
  EXPECT_FALSE(plain);
  // A time scale of 3 that lived on would give 6 here.
  EXPECT_NEAR(Time::time(), 2, 1e-6);
  EXPECT_EQ(Random::Range(0, 1 << 30), firstDraw);
  EXPECT_FALSE(Prefs::HasKey("coins"));
}

}  // namespace
}  // namespace tuppence
