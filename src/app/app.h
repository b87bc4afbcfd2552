#pragma once

#include <memory>

#include "app/options.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"
#include "engine/io/web_transport.h"
#include "engine/runtime/engine.h"

namespace tuppence {

// What a program runs the game on, real or simulated. A device that is left out does nothing.
struct Host {
  Platform platform;
  std::unique_ptr<SoundDevice> sound;
  std::unique_ptr<HapticsDevice> haptics;
  std::unique_ptr<WebTransport> network;
};

// One run of the game. No state outlives it: another App over the same data folder is a relaunch.
class App {
 public:
  // The preferences can be used from here on, but nothing of the game runs before Launch.
  explicit App(Host host);

  // Once. The first scene appears at the end of the next frame.
  void Launch(Options options);

  Engine& engine() { return engine_; }

 private:
  Engine engine_;
};

}  // namespace tuppence
