#pragma once

#include <memory>
#include <optional>

#include "engine/audio/haptics.h"
#include "engine/host/sdl_subsystem.h"

struct _SDL_Haptic;

namespace tuppence {

// Vibrates the first device that can. It looks for one at the first vibration, to keep start-up quick.
class Rumble : public HapticsDevice {
 public:
  Rumble();
  void Vibrate(Vibration vibration) override;

 private:
  void FindMotor();

  std::optional<SdlSubsystem> haptics_;
  std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> motor_;
};

}  // namespace tuppence
