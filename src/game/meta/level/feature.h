#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace tuppence {

// An obstacle, and the level number at which the player first meets it.
struct Feature {
  std::string name;
  int levelToUnlock = 0;
  Sprite icon;
};

// Of the features still ahead of a player who has just won `wonLevel`, the one met first; null if none is.
const Feature* NextFeature(const std::vector<Feature>& features, int wonLevel);

}  // namespace tuppence
