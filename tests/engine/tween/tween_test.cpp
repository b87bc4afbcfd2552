/*
 * Runs tweens and sequences against the frame clock and checks where they have put an object and
 * which callbacks they have called. Slides are linear, so a position can be worked out from the
 * time, and callbacks leave single letters in a trace. The times given to ExpectAfter add up
 * within a test, since each call runs on from the last.
 */
#include "engine/core/time.h"
#include "engine/tween/motion.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

class TweenTest : public EngineTest {
 protected:
  Tween SlideTo(float to, float seconds) {
    return Tweens::LocalMoveX(object, to, seconds).SetEase(Ease::Linear);
  }
  std::function<void()> Mark(char mark) {
    return [this, mark] { trace += mark; };
  }
  void ExpectAfter(double seconds, float x) {
    RunFor(seconds);
    EXPECT_NEAR(object.localPosition().x, x, 1e-3) << "at " << Time::realTime() << " s";
  }

  SceneObject& object = SceneObject::Create("Object");
  // Owns callbacks that must be able to run after the tween's own target is gone.
  Object bystander;
  std::string trace;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
  const Tween tween =
      SlideTo(10, 0.3f).SetDelay(0.5f).OnStart(object, Mark('s')).OnComplete(object, Mark('c'));
  ExpectAfter(0.25, 0);
  object.SetLocalPosition({4, 0, 0});
  EXPECT_EQ(trace, "");
  // At 0.65 s the slide is 0.15 s into its 0.3 s. Starting from the 4 set during the delay, half
  // of the way to 10 is 7.
  ExpectAfter(0.4, 7);
  RunFor(0.15);

  EXPECT_EQ(object.localPosition().x, 10);
  EXPECT_EQ(trace, "sc");
  EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTest, AnUnscaledYoyoReturnsWhileTheGameIsStopped) {
  Time::SetScale(0);
  Tweens::LocalMoveY(object, 1, 1);
  SlideTo(4, 1).SetLoops(2, LoopType::Yoyo).SetUnscaled();
  // A quarter of a second into the way back from 4 leaves 3. The scaled tween on y has not moved.
  ExpectAfter(1.25, 3);
  ExpectAfter(5, 0);
  EXPECT_EQ(object.localPosition().y, 0);
}

TEST_F(TweenTest, EveryWayOfKillingSkipsTheCallbackAndSparesTheOthers) {
  const std::function<void(Tween, SceneObject&)> kills[] = {
      [](Tween tween, SceneObject&) { tween.Kill(); },
      [](Tween, SceneObject& target) { Tweens::Kill(target); },
      [](Tween, SceneObject&) { Tweens::KillId("id"); }, [](Tween, SceneObject& target) { Destroy(target); }};
  for (const auto& kill : kills) {
    SceneObject& target = SceneObject::Create("Target");
    const Tween tween = Tweens::Scale(target, 2, 1).SetId("id").OnComplete(bystander, Mark('!'));
    // Shares neither target nor id with the tween being killed, so it must finish and add one "o"
    // in each round.
    SlideTo(1, 1).OnComplete(bystander, Mark('o'));
    RunFor(0.5);
    kill(tween, target);
    RunFor(1);
  }
  EXPECT_EQ(trace, "oooo");
}

TEST_F(TweenTest, ASequenceCarriesLeftOverTimeFromStepToStepAndLoops) {
  Sequence(object)
      .Append(SlideTo(1, 0.125f))
      .AppendCallback(Mark('m'))
      .AppendInterval(0.125f)
      .Append(SlideTo(6, 0.25f))
      .SetLoops(2)
      .OnComplete(object, Mark('c'));
  // One loop takes 0.5 s. At 0.4 s the last slide is 0.15 s into its 0.25 s, so x is 1 + 5 * 0.6 =
  // 4. At 0.6 s the second loop is 0.1 s old and starts from 0 again, not from 6: 0.1 / 0.125 =
  // 0.8. Time lost at a step's end would show in these numbers.
  ExpectAfter(0.2, 1);
  ExpectAfter(0.2, 4);
  ExpectAfter(0.2, 0.8f);
  ExpectAfter(0.4, 6);
  EXPECT_EQ(trace, "mmc");
}

TEST_F(TweenTest, AStepWaitsOutItsDelayInEveryLoop) {
  Sequence(object).Append(SlideTo(1, 0.5f).SetDelay(0.5f)).AppendCallback(Mark('m')).SetLoops(kForever);
  RunFor(3.1);
  // With the delay, a loop takes 1 s. Waiting only in the first loop would give five marks in this
  // time.
  EXPECT_EQ(trace, "mmm");
}

TEST_F(TweenTest, KillingATargetReachesItsStepInAnothersSequence) {
  Sequence(bystander).AppendInterval(1).Append(SlideTo(1, 1)).AppendCallback(Mark('m')).SetLoops(2);
  RunFor(0.5);
  // The slide counts as tweening though the interval before it is still running.
  EXPECT_TRUE(Tweens::IsTweening(object));
  Tweens::Kill(object);
  ExpectAfter(5, 0);
  EXPECT_EQ(trace, "mm");
}

TEST_F(TweenTest, ASequenceMayBeKilledByItsOwnCallback) {
  // The first callback removes the sequence that is calling it, so neither the next step nor
  // another loop may follow.
  Sequence(object).AppendCallback([&] { Tweens::Kill(object); }).AppendCallback(Mark('!')).SetLoops(kForever);
  RunFrames(2);
  EXPECT_EQ(trace, "");
  EXPECT_FALSE(Tweens::IsTweening(object));
}

TEST_F(TweenTest, NeitherAFailingTweenNorAnEndlessEmptyOneHoldsUpTheOthers) {
  Tweens::Value(object, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
  // A loop that takes no time could be repeated without end inside one frame.
  Sequence(object).SetLoops(kForever);
  SlideTo(1, 1);
  ExpectAfter(1, 1);
  // One error for the whole second, not one for each frame.
  expectedErrors = 1;
}

TEST_F(TweenTest, AShakeLeavesTheObjectWhereItWas) {
  object.SetLocalPosition({2, 0, 0});
  Tweens::Shake(object, 0.5f, 1, 10);
  RunFrames(3);
  EXPECT_GT(object.localPosition().x, 2.5f);
  ExpectAfter(1, 2);
}

}  // namespace
}  // namespace tuppence
