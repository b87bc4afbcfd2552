#pragma once

namespace tuppence {

enum class Vibration { Light, Medium };

// The host provides one as a global where the device can vibrate.
class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  virtual void Vibrate(Vibration vibration) = 0;
};

namespace Haptics {

void SetEnabled(bool enabled);
void Vibrate(Vibration vibration);

}  // namespace Haptics
}  // namespace tuppence
