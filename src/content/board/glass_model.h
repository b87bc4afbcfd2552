#pragma once

#include <span>
#include <vector>

#include "engine/graphics/outline.h"

namespace tuppence {

// Outlines that enclose the piles on cells at these offsets and keep clear of all others. Every shape makes a
// single pane, unless it wraps round the side of the board.
std::vector<Outline> PanesAround(std::span<const Vec2> cellOffsets);

}  // namespace tuppence
