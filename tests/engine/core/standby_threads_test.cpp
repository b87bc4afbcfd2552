#include "engine/core/standby_threads.h"

#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tuppence {
namespace {

// Waits on its token, as a decoder waits for room, until the run that holds it ends.
void WaitForStop(std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any never;
  std::unique_lock lock(mutex);
  never.wait(lock, stop, [] { return false; });
}

TEST(StandbyThreadsTest, APreparedThreadRunsOneJobAfterAnother) {
  StandbyThreads threads;
  threads.Prepare(1);
  std::thread::id first;
  std::thread::id second;
  threads.Start([&](std::stop_token) { first = std::this_thread::get_id(); });  // ended at once
  threads.Start([&](std::stop_token) { second = std::this_thread::get_id(); });
  EXPECT_NE(first, std::this_thread::get_id());
  EXPECT_EQ(first, second);

  // Two at once need two threads.
  std::atomic<int> started = 0;
  const StandbyThreads::Run waiting = threads.Start([&](std::stop_token stop) {
    ++started;
    WaitForStop(stop);
  });
  threads.Start([&](std::stop_token) { ++started; });
  while (started < 2) std::this_thread::yield();
}

TEST(StandbyThreadsTest, EndingARunStopsItsJobEvenAfterThePoolHasGone) {
  std::atomic<bool> stopped = false;
  StandbyThreads::Run run;
  {
    StandbyThreads threads;
    run = threads.Start([&](std::stop_token stop) {
      WaitForStop(stop);
      stopped = true;
    });
    EXPECT_FALSE(stopped);
  }
  run = {};
  EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace tuppence
