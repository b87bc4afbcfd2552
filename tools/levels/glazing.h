#pragma once

#include "game/levels/level_data.h"
#include "levels/dice.h"

namespace tuppence::level_tools {

// The cell at the same place on the other side of the board.
int MirrorOf(int cell);

// Tries to lay one random panel between two layers of the piles, and when `mayPair` its mirror image too.
// Returns the number of panels added.
int AddGlass(LevelData& level, bool mayPair, Dice& dice);

}  // namespace tuppence::level_tools
