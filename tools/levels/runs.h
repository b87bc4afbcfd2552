#pragma once

#include <vector>

#include "game/levels/level_data.h"
#include "levels/dice.h"

namespace tuppence::level_tools {

// The usual run: a third of a box, and exactly one holder.
inline constexpr int kRunLength = 5;

// Coins that leave together. A tunnel's runs count their positions from the front of its queue.
struct Run {
  int cell = 0;
  int bottom = 0;
  int length = kRunLength;
  bool inTunnel = false;

  int end() const { return bottom + length; }
  CoinRef top() const { return {cell, end() - 1}; }
};

// A pile's stretches of one colour, from the bottom up. Tunnels are left out.
std::vector<Run> RunsOf(const LevelData& level, int cell);

// The height of the highest panel over a cell; 0 without one.
int GlassHeight(const LevelData& level, int cell);

enum class Blockers { GiveWay, Stay };

// Clears the board in a random order that glass, ropes, chains and padlocks allow, as if holders were
// endless, and returns the runs in that order. It stops where nothing more can go; with Blockers::Stay, runs
// in ice or behind a shutter never do. `runs` lists each pile's runs from the bottom up and then its
// tunnel's.
std::vector<Run> ClearingOrder(const LevelData& level, const std::vector<Run>& runs, Blockers blockers,
                               Dice& dice);

}  // namespace tuppence::level_tools
