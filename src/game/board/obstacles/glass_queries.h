#pragma once

#include <vector>

#include "game/board/obstacles/glass_panel.h"

namespace tuppence {

// The cell's panels above that height, lowest first.
std::vector<GlassPanel*> GlassPanelsOnTop(const Cell& cell, int index);
// The higher panels over any cell that this one covers.
std::vector<GlassPanel*> GlassPanelsOnTop(const GlassPanel& glassPanel);

bool IsAnyGlassPanelOnTop(const Coin& coin);
// No coin stands between the top of the coin's colour and the next panel.
bool IsGlassPanelJustAboveGroup(const Coin& coin);
bool LiesOnGlass(const Coin& coin);

}  // namespace tuppence
