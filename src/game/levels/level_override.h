#pragma once

#include <optional>

#include "game/levels/level_data.h"

namespace tuppence {

// A level that the game scene plays in place of the level order's, until the player's level number changes.
// Reach it as Global<LevelOverride>().
struct LevelOverride {
  std::optional<LevelData> level;
};

}  // namespace tuppence
