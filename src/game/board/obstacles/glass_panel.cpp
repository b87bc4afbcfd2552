/*
 * Lays a pane across several cells at one height and records which coins rest on it. The panel and
 * its cells refer to each other: the panel lists its cells and coins, and each covered cell lists
 * the panel by height. Opacity changes go through one tween on the panel's own material.
 */
#include "game/board/obstacles/glass_panel.h"

#include <algorithm>

#include "game/foundation/game_config.h"
#include "game/levels/glass_shapes.h"

namespace tuppence {
namespace {

constexpr float kFadeDuration = 0.2f;

}  // namespace

void GlassPanel::Initialize(int glassIndex, int glassPanelType, int glassMaterial, Cell& cell,
                            std::span<const Handle<Cell>> boardCells) {
  // The index is set first because the resting depth, the drawing order and Cover depend on it.
  index = glassIndex;
  type = glassPanelType;
  color = glassMaterial;
  object().SetLocalPosition({0, 0, restingDepth()});

  // The streaks of stacked panels must not line up, and the lower panel is drawn first.
  meshRenderer->materials.at(kGlassSlot) = gameConfig().materialsGlass.at(color);
  // The material is assigned before this panel's own one is altered, so other panels of the same
  // glass keep their offset. Index 2 gives 0.3 + 0.2 = 0.5.
  meshRenderer->OwnMaterial(kGlassSlot).lightOffset = 0.3f + 0.1f * static_cast<float>(index);
  meshRenderer->sortingOrder = SortingOrderAt(index);

  std::vector<Vec2> offsets;
  for (const int covered : CoveredCells(cell.index, type)) {
    Cover(*boardCells[covered]);
    offsets.emplace_back(boardCells[covered]->object().localPosition() - cell.object().localPosition());
  }
  meshRenderer->mesh = meshAround(offsets);
}

void GlassPanel::Cover(Cell& cell) {
  affectedCells.emplace_back(cell);
  for (const Handle<Coin> coin : cell.coins) {
    // With index 3, the coins at 3 and above lie on the panel, and those at 0 to 2 are under it.
    if (coin->index >= index) coinsOnTop.push_back(coin);
  }
  // Inserting before the first higher panel keeps the cell's list sorted from low to high, which
  // the glass queries rely on.
  const auto higher =
      std::ranges::find_if(cell.glassPanels, [&](Handle<GlassPanel> other) { return other->index > index; });
  cell.glassPanels.insert(higher, this);
}

void GlassPanel::Uncover() {
  // The panel's own list of cells stays filled, since center() still needs it when the shards
  // appear later.
  for (const Handle<Cell> cell : affectedCells) std::erase(cell->glassPanels, this);
}

float GlassPanel::restingDepth() const { return (PileDepth(index - 1) + PileDepth(index)) / 2; }

Vec3 GlassPanel::center() const {
  Vec3 sum(0);
  for (const Handle<Cell> cell : affectedCells) sum += cell->object().position();
  return sum / static_cast<float>(affectedCells.size());
}

float GlassPanel::GetAlpha() const { return meshRenderer->materials[kGlassSlot]->glassAlpha; }

void GlassPanel::SetAlpha(float alpha) { meshRenderer->OwnMaterial(kGlassSlot).glassAlpha = alpha; }

void GlassPanel::SetGlassAlpha(float value) {
  // A fade still running would go on writing the alpha, so it is stopped, and the new one starts
  // from the value reached.
  glassAlphaTween_.Kill();
  glassAlphaTween_ =
      Tweens::Value(*this, GetAlpha(), value, kFadeDuration, [this](float alpha) { SetAlpha(alpha); });
}

void GlassPanel::SetGlassAlphaDefault() { SetGlassAlpha(gameConfig().glassDefaultAlpha.at(color)); }

}  // namespace tuppence
