#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "services/worker_pool.h"

namespace tuppence::mosk {

// Carries work between the main thread and others. Any thread may queue an action; one that is queued when no
// dispatcher lives, as the application ends, is dropped.
class Dispatcher : public Component {
 public:
  using Action = std::function<void()>;

  // Creates the run's dispatcher, unless it exists.
  static void Initialize();

  // Runs the action at the dispatcher's next update.
  static void RunOnMainThread(Action action);
  static void RunAsync(Action action);
  static void RunAsync(std::function<void(const std::any&)> action, std::any state);

  Dispatcher();
  ~Dispatcher() override;

  void Update() override;

 private:
  std::atomic<bool> queued_ = false;
  std::vector<Action> backlog_;
  std::vector<Action> actions_;  // the main thread's alone; trades places with the backlog
  services::WorkerPool pool_;
};

}  // namespace tuppence::mosk
