#pragma once

#include "engine/scene/component.h"

namespace tuppence {

// Spins its object about its own axes. Speeds are in degrees a second.
class Whirligig final : public Component {
 public:
  void Update() override;

  bool isActivated = false;
  float spinSpeedX = 50;
  float spinSpeedY = 50;
  float spinSpeedZ = 50;
};

}  // namespace tuppence
