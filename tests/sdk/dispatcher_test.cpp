/*
 * Checks that Dispatcher hands work from other threads to the main thread as frames run, keeps its
 * order and survives an action that throws. Each engine run needs its own Initialize call, which
 * the fixture makes for the first run.
 */
#include "sdk/core/dispatcher.h"

#include <future>
#include <thread>

#include "support/engine_test.h"

namespace tuppence::mosk {
namespace {

class DispatcherTest : public EngineTest {
 protected:
  DispatcherTest() { Dispatcher::Initialize(); }
};

TEST_F(DispatcherTest, ActionsFromManyThreadsRunOnTheMainOneInTheOrderQueued) {
  constexpr int kThreads = 4;
  constexpr int kActions = 500;
  const auto mainThread = std::this_thread::get_id();
  // Plain variables suffice here because the actions that touch them run on the main thread, one
  // after another.
  std::vector<int> next(kThreads);
  int done = 0;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      for (int i = 0; i < kActions; ++i) {
        Dispatcher::RunOnMainThread([&, thread, i] {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          EXPECT_EQ(next[thread]++, i);
          ++done;
        });
      }
    });
  }
  while (done < kThreads * kActions) RunFrames(1);
}

TEST_F(DispatcherTest, AFailingActionStopsNoOtherAndOneQueuedMeanwhileWaitsAFrame) {
  std::string order;
  Dispatcher::RunOnMainThread([] { throw std::runtime_error("on purpose"); });
  Dispatcher::RunOnMainThread([&] {
    // Queued while the queue is being run, so it must wait for the next frame.
    Dispatcher::RunOnMainThread([&] { order += "later "; });
    order += "first ";
  });
  RunFrames(1);
  EXPECT_EQ(order, "first ");
  RunFrames(1);
  EXPECT_EQ(order, "first later ");
  expectedErrors = 1;
}

TEST_F(DispatcherTest, WorkInTheBackgroundGetsItsStateAndNothingReachesTheNextRun) {
  std::promise<std::pair<int, std::thread::id>> seen;
  bool reached = false;
  Dispatcher::RunAsync(
      [&](const std::any& state) {
        // Fulfilled before the loop, so the relaunch may begin while actions are still being
        // queued; neither those nor the earlier ones may run under the new engine.
        seen.set_value({std::any_cast<int>(state), std::this_thread::get_id()});
        for (int i = 0; i < 1000; ++i) Dispatcher::RunOnMainThread([&] { reached = true; });
      },
      42);
  EXPECT_THAT(seen.get_future().get(), testing::Pair(42, testing::Ne(std::this_thread::get_id())));
  Relaunch();
  Dispatcher::Initialize();
  RunFrames(2);
  EXPECT_FALSE(reached);
}

}  // namespace
}  // namespace tuppence::mosk
