#pragma once

#include <string>
#include <vector>

#include "game/levels/level_data.h"
#include "levels/runs.h"

namespace tuppence::level_tools {

// Everything that makes a readable level unfair or hard to see, in words, and whatever CheckLevel objects to.
// A shipped level has none.
std::vector<std::string> FindFlaws(const LevelData& level);

// Whether play can reach a board that refuses every tap and yet does not count as lost. The board's test for
// a move left overlooks links, so they must come undone without waiting for each other, for ice or for a
// shutter.
bool CanJam(const LevelData& level, const std::vector<Run>& runs);

}  // namespace tuppence::level_tools
