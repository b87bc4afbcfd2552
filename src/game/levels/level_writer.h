#pragma once

#include <string>

#include "game/levels/level_data.h"

namespace tuppence {

// The text of a level file, on one line. Ropes, chains and keys come out in board order however the record
// lists them, so one level always gives the same bytes. The level's id is not written, nor is a tunnel or a
// panel that stands on an empty pile.
std::string WriteLevel(const LevelData& level);

}  // namespace tuppence
