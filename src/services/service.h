#pragma once

#include <functional>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/routine.h"

// Each outside service is an interface, and the application chooses what stands behind it with Provide<I>.
// Services are called on the main thread and answer there on a later frame, unless a call says otherwise. An
// answer that has an owner is dropped once the owner is gone.
namespace tuppence::services {

template <class Interface>
Interface& Service() {
  Interface* service = FindGlobal<Interface>();
  if (!service) throw std::logic_error("a service was used that nobody has provided");
  return *service;
}

// Calls back on a later frame, after that much real time: a service goes on while the game stands still.
RoutineHandle Later(Object& owner, std::function<void()> callback, double seconds = 0);

}  // namespace tuppence::services
