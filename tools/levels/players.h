#pragma once

#include <optional>

#include "levels/dice.h"
#include "levels/position.h"

namespace tuppence::level_tools {

// Chooses the next tap, or none when the board refuses them all.
using Player = std::optional<int> (*)(const Position&, Dice&);

// Takes the box's colour if it can, else a run that joins a started holder, else any run. Its win rate is
// our measure of difficulty.
std::optional<int> SimplePlayer(const Position& position, Dice& dice);

// Also looks at the next box, at fuses and at what a run lies on, but not into hiding tubes or tunnels. Where
// it does no better than the simple player, a level is a matter of luck.
std::optional<int> CarefulPlayer(const Position& position, Dice& dice);

// How good an accepted tap looks to the careful player.
int Appeal(const Position& position, int cell);

struct Record {
  double winRate = 0;
  double boxesClosed = 0;  // per game
  double holderShare = 0;  // of all taps, those that were not for the open box
  int stuckGames = 0;      // ended on a board that refuses every tap
};

Record Measure(const Position& start, Player player, int games, Dice dice);

}  // namespace tuppence::level_tools
