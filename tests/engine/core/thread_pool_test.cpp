/*
 * Runs batches of different sizes on one pool and checks that each index is handled exactly once,
 * by a participant within range.
 */
#include "engine/core/thread_pool.h"

#include <gmock/gmock.h>

namespace tuppence {
namespace {

TEST(ThreadPoolTest, RunsEveryJobOnceInBatchAfterBatch) {
  ThreadPool pool(4);
  // One more than the pool's four threads, which leaves room for the caller.
  ASSERT_LE(pool.participantCount(), 5u);
  for (const std::size_t count : {0, 1, 3, 1000, 7, 1000}) {
    std::vector<int> runs(count);
    std::vector<std::size_t> participants(count);
    pool.ForEach(count, [&](std::size_t participant, std::size_t index) {
      // Needs no lock, since each index has an element of its own.
      ++runs[index];
      participants[index] = participant;
    });
    EXPECT_THAT(runs, testing::Each(1)) << count;
    EXPECT_THAT(participants, testing::Each(testing::Lt(pool.participantCount()))) << count;
  }
}

}  // namespace
}  // namespace tuppence
