#pragma once

#include "engine/core/platform.h"

namespace tuppence {

// One run of the application. Only one engine exists at a time, and destroying it ends every scene object
// and every Global.
class Engine {
 public:
  explicit Engine(Platform platform = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Simulates a frame that follows the last by `elapsed` real seconds. It needs no screen.
  void Frame(double elapsed);

  void SetPaused(bool paused);
  void SetFocused(bool focused);

 private:
  void RunFixedSteps();

  double fixedBacklog_ = 0;
  bool paused_ = false;
  bool focused_ = true;
};

}  // namespace tuppence
