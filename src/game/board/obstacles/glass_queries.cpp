/*
 * Answers how glass lies in relation to coins and to other glass, by comparing heights within a
 * cell. The queries change nothing and rely on each cell's panel list being sorted from low to
 * high.
 */
#include "game/board/obstacles/glass_queries.h"

#include <algorithm>

namespace tuppence {

std::vector<GlassPanel*> GlassPanelsOnTop(const Cell& cell, int index) {
  std::vector<GlassPanel*> above;
  for (const Handle<GlassPanel> panel : cell.glassPanels) {
    if (panel->index > index) above.push_back(panel.get());
  }
  return above;
}

std::vector<GlassPanel*> GlassPanelsOnTop(const GlassPanel& glassPanel) {
  std::vector<GlassPanel*> above;
  for (const Handle<Cell> cell : glassPanel.affectedCells) {
    for (GlassPanel* panel : GlassPanelsOnTop(*cell, glassPanel.index)) {
      // A panel that spans several shared cells turns up once for each, so repeats are dropped.
      if (std::ranges::count(above, panel) == 0) above.push_back(panel);
    }
  }
  return above;
}

bool IsAnyGlassPanelOnTop(const Coin& coin) {
  const auto& panels = coin.ownerCell->glassPanels;
  // The last panel is the highest, so testing it is enough. One with the coin's own index lies
  // under the coin and does not count.
  return !panels.empty() && panels.back()->index > coin.index;
}

bool IsGlassPanelJustAboveGroup(const Coin& coin) {
  const auto above = GlassPanelsOnTop(*coin.ownerCell, coin.index);
  if (above.empty()) return false;
  // For a coin at 2 and a panel at 4, a coin at 3 must share its colour, and a coin at 4 must not,
  // or the run would continue above the glass.
  const int panelHeight = above.front()->index;
  return std::ranges::none_of(coin.ownerCell->coins, [&](Handle<Coin> other) {
    const bool standsBetween =
        other->index > coin.index && other->index < panelHeight && other->color != coin.color;
    const bool goesOnAbove = other->index == panelHeight && other->color == coin.color;
    return standsBetween || goesOnAbove;
  });
}

bool LiesOnGlass(const Coin& coin) {
  return std::ranges::any_of(coin.ownerCell->glassPanels,
                             [&](Handle<GlassPanel> panel) { return panel->index == coin.index; });
}

}  // namespace tuppence
