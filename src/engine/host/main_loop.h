#pragma once

#include <chrono>

#include "engine/host/gl/gl_renderer.h"
#include "engine/host/gl/sampled_target.h"
#include "engine/host/window.h"
#include "engine/runtime/engine.h"

union SDL_Event;

namespace tuppence {

// Runs an engine in a window.
class MainLoop {
 public:
  enum class Pace {
    Steady,   // at the screen's target rate, drawing only what has changed
    FlatOut,  // never waiting and always drawing, for measurements
  };

  MainLoop(Window& window, Engine& engine, Pace pace = Pace::Steady);

  // One frame, or a nap while the window is hidden. False once the window is closed or the program is told
  // to end (SIGINT, SIGTERM).
  bool Step();

 private:
  using Clock = std::chrono::steady_clock;

  void React(const SDL_Event& event);
  void RunFrame();
  void FollowSize();
  void WaitForNextFrame();

  Window& window_;
  Engine& engine_;
  Pace pace_;
  SampledTarget target_{SampledTarget::WindowColorFormat()};
  GlRenderer renderer_;
  Clock::time_point lastFrame_ = Clock::now();
  Clock::time_point nextFrame_ = lastFrame_;
  bool pictureLost_ = false;
  bool quitting_ = false;
  Vec2i size_{0};
  int framesAtSize_ = 0;
};

}  // namespace tuppence
