#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tuppence::services {

// Runs jobs off the main thread, starting them in the order queued. Its threads start with it: one started
// as a job arrives begins on the core of the frame that queued it, and may hold that frame up.
class WorkerPool {
 public:
  explicit WorkerPool(std::size_t threads = 1);
  // Waits for every job that was queued.
  ~WorkerPool();

  // Any thread may call this.
  void Queue(std::function<void()> job);
  void WaitUntilIdle();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  std::size_t unfinished_ = 0;
  bool closing_ = false;
};

}  // namespace tuppence::services
