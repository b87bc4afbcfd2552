#pragma once

#include "engine/core/event.h"

namespace tuppence::mosk {

// What every role that MoskCore hands out has in common.
class IManager {
 public:
  virtual ~IManager() = default;

  Event<> Initialized;

  // Called by the core before any module starts.
  virtual void Initialize() {}
  virtual void Dispose() {}
  virtual bool IsInitalized() const = 0;
};

// Calls back now if the manager is ready, and otherwise when it says so.
inline void WhenInitialized(IManager& manager, Object& owner, std::function<void()> callback) {
  if (manager.IsInitalized()) {
    callback();
  } else {
    manager.Initialized.Subscribe(owner, std::move(callback));
  }
}

}  // namespace tuppence::mosk
