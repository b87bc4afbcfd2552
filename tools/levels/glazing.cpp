#include "levels/glazing.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "game/levels/board_geometry.h"
#include "game/levels/glass_shapes.h"
#include "levels/runs.h"

namespace tuppence::level_tools {
namespace {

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

bool Collide(const PanelData& a, const PanelData& b) {
  if (a.height != b.height) return false;
  const auto footprint = Footprint(a);
  return std::ranges::any_of(Footprint(b), [&](const auto& point) { return footprint.contains(point); });
}

bool CanLie(const LevelData& level, const PanelData& panel) {
  if (!KeepsItsShape(panel)) return false;
  const std::vector<int> cells = CoveredCells(panel.cell, panel.shape);
  std::size_t loaded = 0;
  for (const int cell : cells) {
    const PileData& pile = level.piles[cell];
    if (std::ssize(pile.coins) < panel.height || !pile.tunnel.empty()) return false;
    if (std::ssize(pile.coins) > panel.height) ++loaded;
  }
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

int MirrorOf(int cell) { return cell + (kColumnCount - 1) / 2 - ColumnOf(cell); }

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
  // A lone small panel off to one side looks like an accident.
  constexpr std::size_t kLargePanel = 5;
  const bool standsAlone = CoveredCells(panel.cell, shape).size() >= kLargePanel ||
                           (image && Footprint(*image) == Footprint(panel));
  const bool pairs = mayPair && image && CanLie(level, *image) && !Collide(panel, *image);
  if (!pairs && !standsAlone) return 0;
  level.glassPanels.push_back(panel);
  if (pairs) level.glassPanels.push_back(*image);
  return pairs ? 2 : 1;
}

}  // namespace tuppence::level_tools
