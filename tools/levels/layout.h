#pragma once

#include <optional>
#include <vector>

#include "game/levels/level_data.h"
#include "levels/recipe.h"
#include "levels/runs.h"

namespace tuppence::level_tools {

// A level with its piles and obstacles in place but without colours or objectives.
struct Layout {
  LevelData level;
  std::vector<Run> runs;  // in an order in which they can be taken
};

// Places the recipe's obstacles, in mirrored pairs where their number allows. None when this throw of the
// dice left no room for them all or could jam the board.
std::optional<Layout> LayOut(const Recipe& recipe, Dice& dice);

}  // namespace tuppence::level_tools
