#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace tuppence {

// A few long-lived threads that share out a batch of jobs with the thread that hands it over. Each
// participant runs one job at a time, so a job may use whatever belongs to its participant alone without a
// lock.
class ThreadPool {
 public:
  // At most `maxWorkers` threads besides the caller's, and fewer where the machine has fewer cores.
  explicit ThreadPool(std::size_t maxWorkers);
  // Waits for the workers to stop; there is no batch under way, since ForEach returns only when it is done.
  ~ThreadPool();

  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // The workers and the calling thread, which is participant 0.
  std::size_t participantCount() const { return workers_.size() + 1; }

  // Calls job(participant, index) once for every index below `count`, on the workers and the calling thread,
  // and returns once all of them have returned. What the jobs wrote is then visible to the caller. A job must
  // not throw. One thread at a time may call this.
  template <class Job>
  void ForEach(std::size_t count, Job&& job) {
    using Callable = std::remove_reference_t<Job>;
    Run(count, &job, [](void* context, std::size_t participant, std::size_t index) {
      (*static_cast<Callable*>(context))(participant, index);
    });
  }

 private:
  using Call = void (*)(void* context, std::size_t participant, std::size_t index);

  void Run(std::size_t count, void* context, Call call);
  void Work(std::size_t participant);
  // Takes the next job until none is left.
  void Share(std::size_t participant);

  std::mutex mutex_;
  std::condition_variable handedOver_;
  std::condition_variable finished_;
  std::uint64_t batch_ = 0;  // how many batches were handed over
  std::size_t busy_ = 0;     // workers not yet done with the current batch
  bool closing_ = false;

  // Set while no worker is busy, and read by the workers only within a batch.
  Call call_ = nullptr;
  void* context_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_{0};

  std::vector<std::thread> workers_;
};

}  // namespace tuppence
