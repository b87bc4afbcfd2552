#pragma once

#include "game/levels/level_data.h"
#include "levels/dice.h"

namespace tuppence::level_tools {

// Tries to lay one random panel between two layers of the piles, centred or, when `mayPair`, with its
// mirror image. Returns the number of panels added.
int AddGlass(LevelData& level, bool mayPair, Dice& dice);

}  // namespace tuppence::level_tools
