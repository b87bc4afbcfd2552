/*
 * Passes a vibration on only when a device is provided and the switch, on at the start of a run,
 * is on.
 */
#include "engine/audio/haptics.h"

#include "engine/core/global.h"

namespace tuppence::Haptics {
namespace {

struct Switch {
  bool on = true;
};

}  // namespace

void SetEnabled(bool enabled) { Global<Switch>().on = enabled; }

void Vibrate(Vibration vibration) {
  auto* device = FindGlobal<HapticsDevice>();
  if (device && Global<Switch>().on) device->Vibrate(vibration);
}

}  // namespace tuppence::Haptics
