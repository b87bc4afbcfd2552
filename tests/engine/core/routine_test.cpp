/*
 * Checks when routines start, wait, nest, stop and fail. The helper routines write marks into a
 * shared trace, so that the order of events can be read from one string.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

class RoutineTest : public EngineTest {
 protected:
  Routine Mark(char mark, Wait wait) {
    co_await wait;
    trace += mark;
  }

  // An opening bracket without its closing one shows that the routine began but never got past the
  // inner one.
  Routine Around(Routine inner) {
    trace += '(';
    co_await inner;
    trace += ')';
  }

  // The first wait lets StartRoutine return before the action runs. The 'a' shows that the step
  // went on after the action, and the 'b' that the routine lived to resume.
  Routine Call(std::function<void()> action) {
    co_await NextFrame();
    action();
    trace += 'a';
    co_await NextFrame();
    trace += 'b';
  }

  // Only the routine's frame holds on to `token`.
  static Routine Hold([[maybe_unused]] std::shared_ptr<void> token) { co_await WaitForSeconds(100); }

  std::optional<Object> owner{std::in_place};
  std::string trace;
};

TEST_F(RoutineTest, RunsAtOnceAndReturnsFromNestedRoutinesInTheSameFrame) {
  // Both brackets open before any frame has run. The wait ends in the sixth frame, and both close
  // in that same frame.
  const RoutineHandle routine = StartRoutine(*owner, Around(Around(Mark('x', WaitForSeconds(0.1)))));
  RunFrames(5);
  EXPECT_EQ(trace, "((");
  RunFrames(1);
  EXPECT_EQ(trace, "((x))");
  EXPECT_FALSE(routine.isRunning());
}

TEST_F(RoutineTest, OnlyGameTimeWaitsFollowTheTimeScale) {
  Time::SetScale(0);
  StartRoutine(*owner, Mark('g', WaitForSeconds(1)));
  StartRoutine(*owner, Mark('r', WaitForSecondsRealtime(1)));
  StartRoutine(*owner, Mark('f', NextFrame()));
  RunFor(2);
  EXPECT_EQ(trace, "fr");
  Time::SetScale(4);
  // A quarter of a second at four times the speed makes up the whole second of game time that 'g'
  // waits for.
  RunFor(0.25);
  EXPECT_EQ(trace, "frg");
}

TEST_F(RoutineTest, OneStartedByAnotherWaitsForTheNextFrame) {
  // The new routine is started in the first frame with no delay, yet its 'x' comes a frame later,
  // after the 'b' of the one that started it.
  StartRoutine(*owner, Call([&] { CallAfter(*owner, 0, [&] { trace += 'x'; }); }));
  RunFrames(1);
  EXPECT_EQ(trace, "a");
  RunFrames(1);
  EXPECT_EQ(trace, "abx");
}

TEST_F(RoutineTest, AFrameThatTakesNoTimeIsStillTheNextFrame) {
  StartRoutine(*owner, Mark('x', NextFrame()));
  engine->Frame(0);
  EXPECT_EQ(trace, "x");
}

TEST_F(RoutineTest, StoppedFromInsideItEndsAtItsNextWait) {
  RoutineHandle self;
  // `self` is already assigned when the action reads it, as Call waits a frame first.
  self = StartRoutine(*owner, Around(Call([&] { self.Stop(); })));
  RunFrames(3);
  // Destroying the owner has the same effect as Stop: the 'a' is still written, but neither the
  // 'b' nor the closing bracket.
  StartRoutine(*owner, Around(Call([&] { owner.reset(); })));
  RunFrames(3);
  EXPECT_EQ(trace, "(a(a");
}

TEST_F(RoutineTest, AFailureEndsItsCallersAndNothingElse) {
  // The exception passes through both outer routines, so neither closes its bracket, while the
  // separate 'x' still runs.
  StartRoutine(*owner, Around(Around(Call([] { throw std::runtime_error("broken"); }))));
  StartRoutine(*owner, Mark('x', NextFrame()));
  RunFrames(3);

  EXPECT_EQ(trace, "((x");
  EXPECT_THAT(log.text(), testing::HasSubstr("broken"));
  expectedErrors = 1;
}

TEST_F(RoutineTest, AFailureIsReportedEvenAfterTheRoutineWasStopped) {
  StartRoutine(*owner, Around(Call([&] {
    const Handle<Object> handle = *owner;
    // This stops the routine from within, and the next line then throws through the stale handle.
    owner.reset();
    handle->id();
  })));
  RunFrames(2);
  expectedErrors = 1;
}

TEST_F(RoutineTest, ItsLocalsAreDestroyedAfterItsOwnerAndMayStartRoutines) {
  Object heir;
  const auto bequeath = [&](void*) {
    for (int i = 0; i < 20; ++i) CallAfter(heir, 0, [&] { trace += 'x'; });
  };
  // A shared_ptr made with a deleter calls it even for a null pointer, so `bequeath` runs when the
  // routine's frame is destroyed. It then starts twenty routines in the midst of that clean-up,
  // and the waiting 'h' must survive it.
  StartRoutine(*owner, Around(Hold(std::shared_ptr<void>(nullptr, bequeath))));
  StartRoutine(heir, Mark('h', WaitForSeconds(1)));
  owner.reset();
  RunFor(1);
  EXPECT_EQ(trace, '(' + std::string(20, 'x') + 'h');
}

}  // namespace
}  // namespace tuppence
