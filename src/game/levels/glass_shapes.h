#pragma once

#include <vector>

namespace tuppence {

inline constexpr int kGlassShapeCount = 46;

// The cells under a panel, the anchor included, in board order. Cells beyond the board are left out, and an
// unknown shape covers its anchor alone.
std::vector<int> CoveredCells(int anchor, int shape);

// Whether every cell of the shape exists. A playable level has no other panels.
bool GlassFits(int anchor, int shape);

// Whether the shape runs over a side of the board, so that some of its cells come in again at the other side.
// Level files may do that, but the panel no longer looks like its shape.
bool GlassWraps(int anchor, int shape);

}  // namespace tuppence
