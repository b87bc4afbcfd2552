#pragma once

#include "game/levels/level_data.h"

// What the benchmarks play. Each needs a running engine.
namespace tuppence::bench {

// Stores a player who has left the tutorial behind and has every booster on the screen.
void BecomeSeasonedPlayer();

// Fifteen coins on every cell.
LevelData FullBoard();

// The built-in levels from turn 0 on, starting over after the last.
LevelData LevelOfTurn(int turn);

}  // namespace tuppence::bench
