#pragma once

#include <string>

#include "engine/graphics/sprite.h"

namespace tuppence {

// An obstacle, and the level number at which the player first meets it.
struct Feature {
  std::string name;
  int levelToUnlock = 0;
  Sprite icon;
};

}  // namespace tuppence
