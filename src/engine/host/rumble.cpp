/*
 * Opens the first haptic device that can rumble and plays one of two fixed pulses on it; without
 * such a device Vibrate does nothing.
 */
#include "engine/host/rumble.h"

#include <SDL.h>

namespace tuppence {
namespace {

struct Pulse {
  float strength;
  Uint32 milliseconds;
};
constexpr Pulse kLight{0.3f, 25};
constexpr Pulse kMedium{0.6f, 50};

}  // namespace

Rumble::Rumble() : haptics_(SDL_INIT_HAPTIC), motor_(nullptr, SDL_HapticClose) { FindMotor(); }

void Rumble::Vibrate(Vibration vibration) {
  const Pulse pulse = vibration == Vibration::Light ? kLight : kMedium;
  if (motor_) SDL_HapticRumblePlay(motor_.get(), pulse.strength, pulse.milliseconds);
}

void Rumble::FindMotor() {
  if (!haptics_.started()) return;
  for (int index = 0; index < SDL_NumHaptics() && !motor_; ++index) {
    motor_.reset(SDL_HapticOpen(index));
    // A device that opens but cannot rumble is closed again, which lets the loop try the next.
    if (motor_ && SDL_HapticRumbleInit(motor_.get()) != 0) motor_.reset();
  }
}

}  // namespace tuppence
