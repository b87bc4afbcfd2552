/*
 * Worker threads take jobs from one locked queue. A single condition variable wakes both them and
 * the waiters, hence notify_all throughout.
 */
#include "services/worker_pool.h"

#include "engine/core/log.h"

namespace tuppence::services {

WorkerPool::WorkerPool(std::size_t threads) {
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back(&WorkerPool::Work, this);
}

WorkerPool::~WorkerPool() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Queue(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  // Counts running jobs as well as queued ones, so WaitUntilIdle does not return while the last is
  // still at work.
  ++unfinished_;
  changed_.notify_all();
}

void WorkerPool::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unfinished_ == 0; });
}

void WorkerPool::Work() {
  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
    // The queue is empty here only when closing, so jobs already queued still run before the
    // destructor's join returns.
    if (jobs_.empty()) return;
    const auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked so that other threads can queue and take jobs meanwhile, and the job itself can
    // queue more.
    lock.unlock();
    try {
      job();
    } catch (const std::exception& error) {  // not Guarded, whose count belongs to the main thread
      Log::Error("A background job failed: {}", error.what());
    }
    lock.lock();
    --unfinished_;
    changed_.notify_all();
  }
}

}  // namespace tuppence::services
