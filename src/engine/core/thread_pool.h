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
  // not throw. One thread at a time may call this, with fewer than 2^32 jobs.
  template <class Job>
  void ForEach(std::size_t count, Job&& job) {
    using Callable = std::remove_reference_t<Job>;
    Run(count, &job, [](void* context, std::size_t participant, std::size_t index) {
      (*static_cast<Callable*>(context))(participant, index);
    });
  }

 private:
  using Call = void (*)(void* context, std::size_t participant, std::size_t index);

  struct Batch {
    std::uint64_t number = 0;
    Call call = nullptr;
    void* context = nullptr;
    std::size_t count = 0;
  };

  void Run(std::size_t count, void* context, Call call);
  void Work(std::size_t participant);
  // Takes the batch's next job until none is left, or the batch is over.
  void Share(std::size_t participant, const Batch& batch);

  std::mutex mutex_;
  std::condition_variable handedOver_;
  std::condition_variable finished_;
  Batch batch_;  // the latest
  bool closing_ = false;

  // The batch's number, in the high half, and the index of its next job. A worker that wakes late finds the
  // batch over, or a later one, so the caller waits only for the jobs that were taken, never for a worker.
  std::atomic<std::uint64_t> next_{0};
  std::atomic<std::size_t> done_{0};

  std::vector<std::thread> workers_;
};

}  // namespace tuppence
