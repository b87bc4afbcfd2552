#include "engine/core/thread_pool.h"

#include <algorithm>

namespace tuppence {

ThreadPool::ThreadPool(std::size_t maxWorkers) {
  const std::size_t cores = std::thread::hardware_concurrency();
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
  {
    const std::scoped_lock lock(mutex_);
    call_ = call;
    context_ = context;
    count_ = count;
    next_.store(0, std::memory_order_relaxed);
    busy_ = workers_.size();
    ++batch_;
  }
  handedOver_.notify_all();
  Share(0);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return busy_ == 0; });
}

void ThreadPool::Work(std::size_t participant) {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      handedOver_.wait(lock, [&] { return closing_ || batch_ != seen; });
      if (closing_) return;
      seen = batch_;
    }
    Share(participant);
    const std::scoped_lock lock(mutex_);
    if (--busy_ == 0) finished_.notify_one();
  }
}

void ThreadPool::Share(std::size_t participant) {
  for (std::size_t i; (i = next_.fetch_add(1, std::memory_order_relaxed)) < count_;) {
    call_(context_, participant, i);
  }
}

}  // namespace tuppence
