#pragma once

#include "engine/core/event.h"

namespace tuppence {

// The application's life as the host reports it; reach it as Global<Application>().
struct Application {
  Event<bool> PauseChanged;
  Event<bool> FocusChanged;
  Event<> Quitting;  // while every scene object is still alive
};

}  // namespace tuppence
