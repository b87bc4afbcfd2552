#include "levels/glazing.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "game/levels/board_geometry.h"
#include "game/levels/glass_shapes.h"
#include "levels/skyline.h"

namespace tuppence::level_tools {
namespace {

// On average; under more, a pane is lost from sight.
constexpr std::size_t kMostCoinsPerCell = 7;

bool KeepsItsShape(const PanelData& panel) {
  return GlassFits(panel.cell, panel.shape) && !GlassWraps(panel.cell, panel.shape);
}

// The covered cells and the points halfway between them, because two bars can cross without sharing a cell.
std::set<std::pair<int, int>> Footprint(const PanelData& panel) {
  const std::vector<int> cells = CoveredCells(panel.cell, panel.shape);
  std::set<std::pair<int, int>> points;
  for (const int a : cells) {
    for (const int b : cells) points.emplace(ColumnOf(a) + ColumnOf(b), RowOf(a) + RowOf(b));
  }
  return points;
}

// Whatever their heights: of two panes above each other, nobody can tell which holds what.
bool Collide(const PanelData& a, const PanelData& b) {
  const auto footprint = Footprint(a);
  return std::ranges::any_of(Footprint(b), [&](const auto& point) { return footprint.contains(point); });
}

bool CanLie(const LevelData& level, const PanelData& panel) {
  if (!KeepsItsShape(panel)) return false;
  const std::vector<int> cells = CoveredCells(panel.cell, panel.shape);
  // A pane within one column is no wider than the piles that stand on it, and they hide it.
  if (std::ranges::all_of(cells, [&](int cell) { return ColumnOf(cell) == ColumnOf(panel.cell); }))
    return false;
  std::size_t loaded = 0;
  std::size_t coinsOnTop = 0;
  for (const int cell : cells) {
    const PileData& pile = level.piles[cell];
    if (std::ssize(pile.coins) < panel.height || !pile.tunnel.empty()) return false;
    if (std::ssize(pile.coins) > panel.height) ++loaded;
    coinsOnTop += pile.coins.size() - panel.height;
  }
  if (coinsOnTop > cells.size() * kMostCoinsPerCell) return false;
  // Coins on a third of it keep a panel standing for long enough to matter.
  return loaded * 3 >= cells.size() && std::ranges::none_of(level.glassPanels, [&](const PanelData& other) {
           return Collide(panel, other);
         });
}

std::optional<PanelData> MirrorImage(PanelData panel) {
  std::vector<int> cells = CoveredCells(panel.cell, panel.shape);
  std::ranges::transform(cells, cells.begin(), MirrorOf);
  std::ranges::sort(cells);
  for (const int anchor : cells) {
    panel.cell = anchor;
    for (panel.shape = 0; panel.shape < kGlassShapeCount; ++panel.shape) {
      if (KeepsItsShape(panel) && CoveredCells(anchor, panel.shape) == cells) return panel;
    }
  }
  return std::nullopt;
}

}  // namespace

int AddGlass(LevelData& level, bool mayPair, Dice& dice) {
  // The shape is drawn first, so that large ones, which fit in few places, get their turn.
  const int shape = dice.Below(kGlassShapeCount);
  const int material = level.glassPanels.empty()
                           ? dice.Below(kGlassMaterialCount)
                           : (level.glassPanels.back().material + 1) % kGlassMaterialCount;
  std::vector<PanelData> places;
  for (int cell = 0; cell < kCellCount; ++cell) {
    for (const int height : {kRunLength, 2 * kRunLength}) {
      if (const PanelData panel{cell, height, shape, material}; CanLie(level, panel)) places.push_back(panel);
    }
  }
  if (places.empty()) return 0;
  const PanelData panel = dice.Pick(places);
  const std::optional<PanelData> image = MirrorImage(panel);
  // A panel off to one side looks like an accident, unless it has a twin.
  const bool isCentred = image && Footprint(*image) == Footprint(panel);
  const bool pairs = mayPair && image && CanLie(level, *image) && !Collide(panel, *image);
  if (!pairs && !isCentred) return 0;
  level.glassPanels.push_back(panel);
  if (pairs) level.glassPanels.push_back(*image);
  return pairs ? 2 : 1;
}

}  // namespace tuppence::level_tools
