#pragma once

#include "app/app.h"
#include "engine/host/main_loop.h"
#include "engine/host/window.h"

namespace tuppence {

// The game launched on this machine: in a window, with its sound, clock and network.
class WindowedApp {
 public:
  // Throws std::runtime_error, with one line for the user, when the machine cannot run it.
  explicit WindowedApp(const Options& options, MainLoop::Pace pace = MainLoop::Pace::Steady);

  // False once the player has quit.
  bool Step() { return loop_.Step(); }

  Window& window() { return window_; }

 private:
  Window window_;
  App app_;
  MainLoop loop_;
};

}  // namespace tuppence
