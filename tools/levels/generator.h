#pragma once

#include <optional>

#include "game/levels/level_data.h"
#include "levels/recipe.h"

namespace tuppence::level_tools {

// A level without flaws at the recipe's win rate, always the same for one recipe; none when the recipe asks
// too much.
std::optional<LevelData> Generate(const Recipe& recipe);

}  // namespace tuppence::level_tools
