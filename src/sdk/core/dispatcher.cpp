#include "sdk/core/dispatcher.h"

#include <mutex>

#include "engine/core/guard.h"
#include "engine/scene/scene_object.h"

namespace tuppence::mosk {
namespace {

constexpr std::size_t kInitialRoom = 8;
constexpr std::size_t kPoolThreads = 4;

// Handles and globals are for the main thread, so other threads find the dispatcher through these. The lock
// guards the pointer and the backlog.
std::mutex mutex;
Dispatcher* instance = nullptr;

}  // namespace

void Dispatcher::Initialize() {
  if (instance) return;  // only this thread ever writes it
  KeepAcrossScenes(SceneObject::Create("Dispatcher").Add<Dispatcher>().object());
}

Dispatcher::Dispatcher() : pool_(kPoolThreads) {
  backlog_.reserve(kInitialRoom);
  actions_.reserve(kInitialRoom);
  const std::scoped_lock lock(mutex);
  instance = this;
}

Dispatcher::~Dispatcher() {
  const std::scoped_lock lock(mutex);
  instance = nullptr;
}

void Dispatcher::RunOnMainThread(Action action) {
  const std::scoped_lock lock(mutex);
  if (!instance) return;
  instance->backlog_.push_back(std::move(action));
  instance->queued_ = true;
}

void Dispatcher::RunAsync(Action action) {
  const std::scoped_lock lock(mutex);
  if (instance) instance->pool_.Queue(std::move(action));
}

void Dispatcher::RunAsync(std::function<void(const std::any&)> action, std::any state) {
  RunAsync([action = std::move(action), state = std::move(state)] { action(state); });
}

void Dispatcher::Update() {
  if (!queued_) return;
  {
    const std::scoped_lock lock(mutex);
    backlog_.swap(actions_);
    queued_ = false;
  }
  for (const Action& action : actions_) Guarded("a dispatched action", action);
  actions_.clear();
}

}  // namespace tuppence::mosk
