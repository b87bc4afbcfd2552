#pragma once

#include <memory>

#include "engine/audio/haptics.h"
#include "engine/host/sdl_subsystem.h"

struct _SDL_Haptic;

namespace tuppence {

// Vibrates the first device that can. It looks for one as it is made, before the first frame: looking takes
// most of a millisecond, which the frame of the first tap on a button would pay on top of the popup it opens.
class Rumble : public HapticsDevice {
 public:
  Rumble();
  void Vibrate(Vibration vibration) override;

 private:
  void FindMotor();

  SdlSubsystem haptics_;
  std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> motor_;
};

}  // namespace tuppence
