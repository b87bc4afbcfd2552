#pragma once

#include <functional>
#include <memory>
#include <stop_token>

namespace tuppence {

// Threads that wait for work rather than end with it. A thread made just as its job must start begins on the
// core of the thread that made it, and the scheduler may leave that thread waiting behind it for
// milliseconds, though other cores are idle: a frame that starts a clip would pay for it. A thread that
// was made ahead and is woken for the job is placed on an idle core.
class StandbyThreads {
 public:
  using Job = std::function<void(std::stop_token)>;

  // A job under way. Destroying it asks the job to stop, waits for it to return, and sends its thread back
  // to wait for the next.
  class Run {
   public:
    Run() = default;
    Run(Run&&) noexcept = default;
    Run& operator=(Run&& other) noexcept;
    ~Run();

   private:
    friend class StandbyThreads;
    struct Worker;
    struct Shared;
    Run(std::shared_ptr<Shared> shared, std::shared_ptr<Worker> worker);
    void End();

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<Worker> worker_;
  };

  StandbyThreads();
  // Ends the threads that wait. A run still under way keeps its thread, which ends with the run.
  ~StandbyThreads();
  StandbyThreads(const StandbyThreads&) = delete;
  StandbyThreads& operator=(const StandbyThreads&) = delete;

  // Makes `count` threads more now, to wait for jobs.
  void Prepare(int count);
  // Runs `job` on a thread that waits, or on a new one when none does.
  Run Start(Job job);

 private:
  std::shared_ptr<Run::Shared> shared_;
};

}  // namespace tuppence
