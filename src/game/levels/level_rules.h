#pragma once

#include <string>
#include <vector>

#include "game/levels/level_data.h"

// Whether a level that the reader accepts can be finished without boosters. The editor refuses to save a
// level with a dead end, the level tools refuse to keep one, and no shipped level has one.
namespace tuppence {

struct Objection {
  // A dead end makes the level impossible. Anything else is only a likely mistake of design.
  bool isDeadEnd = false;
  std::string text;  // led by the pile or the colour: "pile 3: the key lies on a Shutter coin, ..."
};

// Dead ends first, each kind in board order.
std::vector<Objection> CheckLevel(const LevelData& level);

// The piles, in board order, of chains that hold one another in a loop, so that no pile of the loop can
// ever be taken; empty when there is none. A chain's anchor waits for its chained coins, and every coin
// for the coins above it.
std::vector<int> FindChainLoop(const LevelData& level);

}  // namespace tuppence
