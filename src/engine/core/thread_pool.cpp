/*
 * Shares a batch of jobs between the caller and long-lived workers. Run publishes the batch under
 * the mutex and wakes the workers; each participant, the caller included, then claims indexes from
 * next_ without the lock until none remain. The last job to finish wakes the caller, which waits
 * on done_.
 */
#include "engine/core/thread_pool.h"

#include <algorithm>

namespace tuppence {
namespace {

constexpr std::uint64_t kIndexMask = 0xFFFF'FFFF;

}  // namespace

ThreadPool::ThreadPool(std::size_t maxWorkers) {
  const std::size_t cores = std::thread::hardware_concurrency();
  // One core is left to the caller: 8 cores and a maximum of 16 give 7 workers. An unknown core
  // count, reported as 0, gives none.
  const std::size_t count = std::min(maxWorkers, cores > 1 ? cores - 1 : 0);
  workers_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) workers_.emplace_back(&ThreadPool::Work, this, i + 1);
}

ThreadPool::~ThreadPool() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  handedOver_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void ThreadPool::Run(std::size_t count, void* context, Call call) {
  // Waking the workers would cost more than a single job.
  if (workers_.empty() || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) call(context, 0, i);
    return;
  }
  Batch batch;
  {
    const std::scoped_lock lock(mutex_);
    batch = batch_ = {
        .number = (batch_.number + 1) & kIndexMask, .call = call, .context = context, .count = count};
    next_.store(batch.number << 32, std::memory_order_relaxed);
    done_.store(0, std::memory_order_relaxed);
  }
  handedOver_.notify_all();
  Share(0, batch);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return done_.load(std::memory_order_acquire) == count; });
}

void ThreadPool::Work(std::size_t participant) {
  // Batch numbers start at 1, so 0 means none seen.
  std::uint64_t seen = 0;
  for (;;) {
    Batch batch;
    {
      std::unique_lock lock(mutex_);
      handedOver_.wait(lock, [&] { return closing_ || batch_.number != seen; });
      if (closing_) return;
      batch = batch_;
      seen = batch.number;
    }
    Share(participant, batch);
  }
}

void ThreadPool::Share(std::size_t participant, const Batch& batch) {
  std::uint64_t next = next_.load(std::memory_order_relaxed);
  for (;;) {
    const std::size_t index = next & kIndexMask;
    if (next >> 32 != batch.number || index >= batch.count) return;
    // The swap covers the batch number too, so a late worker cannot take an index of a newer
    // batch. A failed swap reloads next, and both tests run again.
    if (!next_.compare_exchange_weak(next, next + 1, std::memory_order_relaxed)) continue;
    batch.call(batch.context, participant, index);
    if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == batch.count) {
      const std::scoped_lock lock(mutex_);  // so that the caller cannot miss the news between test and wait
      finished_.notify_one();
    }
    next = next_.load(std::memory_order_relaxed);
  }
}

}  // namespace tuppence
