#pragma once

#include <optional>
#include <vector>

#include "levels/position.h"

namespace tuppence::level_tools {

// The cells to tap, each once everything has come to rest.
using Line = std::vector<int>;

// The position after the taps, or none when one of them is refused or comes after the end.
std::optional<Position> Play(Position position, const Line& line);

// A line that wins, or none when the search gives up.
std::optional<Line> Solve(const Position& start);

}  // namespace tuppence::level_tools
