#include "engine/core/standby_threads.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tuppence {

// One thread, which runs a job at a time until it is told to end.
struct StandbyThreads::Run::Worker {
  Worker() : thread([this] { Loop(); }) {}

  ~Worker() {
    {
      const std::scoped_lock lock(mutex);
      ending = true;
    }
    changed.notify_all();
    thread.join();
  }

  void Loop() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return job || ending; });
      if (!job) return;
      Job running = std::exchange(job, nullptr);
      const std::stop_token stop = stopSource.get_token();
      lock.unlock();
      running(stop);
      running = nullptr;  // before the run ends, as what it holds may belong to the run's owner
      lock.lock();
      busy = false;
      changed.notify_all();
    }
  }

  void Start(Job next) {
    {
      const std::scoped_lock lock(mutex);
      stopSource = {};
      job = std::move(next);
      busy = true;
    }
    changed.notify_all();
  }

  void Finish() {
    stopSource.request_stop();
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !busy; });
  }

  std::mutex mutex;
  std::condition_variable changed;
  Job job;
  std::stop_source stopSource;
  bool busy = false;
  bool ending = false;
  std::thread thread;  // last, so that it starts once the rest is ready
};

// What the threads that wait and the runs under way share, so that either may outlast the other.
struct StandbyThreads::Run::Shared {
  std::mutex mutex;
  std::vector<std::shared_ptr<Worker>> waiting;
  bool closed = false;
};

StandbyThreads::Run::Run(std::shared_ptr<Shared> shared, std::shared_ptr<Worker> worker)
    : shared_(std::move(shared)), worker_(std::move(worker)) {}

StandbyThreads::Run& StandbyThreads::Run::operator=(Run&& other) noexcept {
  End();
  shared_ = std::move(other.shared_);
  worker_ = std::move(other.worker_);
  return *this;
}

StandbyThreads::Run::~Run() { End(); }

void StandbyThreads::Run::End() {
  if (!worker_) return;
  worker_->Finish();
  std::shared_ptr<Worker> worker = std::move(worker_);
  {
    const std::scoped_lock lock(shared_->mutex);
    if (!shared_->closed) shared_->waiting.push_back(std::move(worker));
  }
  shared_.reset();
  // A worker that nothing keeps ends its thread as it goes, here.
}

StandbyThreads::StandbyThreads() : shared_(std::make_shared<Run::Shared>()) {}

StandbyThreads::~StandbyThreads() {
  std::vector<std::shared_ptr<Run::Worker>> waiting;
  {
    const std::scoped_lock lock(shared_->mutex);
    shared_->closed = true;
    waiting.swap(shared_->waiting);
  }
  // Joined here, outside the lock.
  waiting.clear();
}

void StandbyThreads::Prepare(int count) {
  const std::scoped_lock lock(shared_->mutex);
  for (int i = 0; i < count; ++i) shared_->waiting.push_back(std::make_shared<Run::Worker>());
}

StandbyThreads::Run StandbyThreads::Start(Job job) {
  std::shared_ptr<Run::Worker> worker;
  {
    const std::scoped_lock lock(shared_->mutex);
    if (!shared_->waiting.empty()) {
      worker = std::move(shared_->waiting.back());
      shared_->waiting.pop_back();
    }
  }
  if (!worker) worker = std::make_shared<Run::Worker>();
  worker->Start(std::move(job));
  return {shared_, std::move(worker)};
}

}  // namespace tuppence
