#pragma once

#include <vector>

#include "game/levels/level_data.h"

namespace tuppence {

// The top coin of each run of hammer coins, which shows the hammer; each run cases one holder. Piles that
// have hammers are read in board order from the top down, and a run carries over from the bottom of one to
// the top of the next.
std::vector<CoinRef> HammerRunStarts(const std::vector<PileData>& piles);

}  // namespace tuppence
