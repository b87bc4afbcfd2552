/*
 * Makes the glass panels. RegisterGlass fills the config with tinted materials and a prefab, and
 * BuildPanel hands its panel MakeMesh, since the mesh depends on which cells are covered. MakeMesh
 * takes its outlines from PanesAround, which grows each pane cell by cell and lets Trespasses
 * refuse a cell. Offsets are counted from a place of the board's pattern.
 */
#include "content/board/glass_model.h"

#include <algorithm>

#include "content/board/modelling.h"
#include "content/board/models.h"
#include "game/board/obstacles/glass_panel.h"

namespace tuppence {
namespace {

constexpr std::array kTints{Rgb(0x3FC0FF), Rgb(0xFFB52E), Rgb(0xFF6FC0), Rgb(0x3CD984)};
constexpr float kDefaultAlpha = 0.9f;  // of the edge; the pane is much clearer
constexpr float kPaneOpacity = 0.24f;
constexpr float kThickness = 0.19f;

// A pane reaches past the middle of a cell by the corner radius and this. The columns are too close for more.
constexpr float kCornerRadius = 0.46f;
constexpr Vec2 kReach{0.115f, 0.24f};

// With the corner radius, the pane of a lone cell reaches 0.575 sideways and 0.7 up and down,
// against a coin's 0.5.
Outline PaneAround(std::span<const Vec2> cells) {
  std::vector<Vec2> corners;
  for (const Vec2 cell : cells) {
    for (const Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
      corners.push_back(cell + side * kReach);
  }
  return Outlines::RoundedHull(corners, kCornerRadius, 6);
}

// Whether the pane reaches into a place of the board's pattern that is not among the covered ones.
bool Trespasses(const Outline& pane, std::span<const Vec2> covered) {
  const Vec2 step{CellX(3) - CellX(0), CellY(0) - CellY(3)};
  const int lastRow = RowOf(kCellCount - 1);
  for (int row = -lastRow; row <= lastRow; ++row) {
    for (int column = 1 - kColumnCount; column < kColumnCount; ++column) {
      const Vec2 place = Vec2(column, row) * step;
      // Rows are staggered, so only even sums are places: cell 3 is one step across and one down
      // from cell 0. A negative odd sum leaves -1, hence the test against 0.
      if ((row + column) % 2 != 0 || Outlines::Distance(pane, place) >= kCoinRadius) continue;
      if (std::ranges::none_of(covered, [&](Vec2 cell) { return glm::distance(cell, place) < kCoinRadius; }))
        return true;
    }
  }
  return false;
}

MeshRef MakeMesh(std::span<const Vec2> cellOffsets) {
  const std::vector<Outline> panes = PanesAround(cellOffsets);
  const ProfilePoint field{-0.15f, 0, kWhite.WithAlpha(kPaneOpacity)};
  MeshBuilder builder;
  builder.Part(0);
  for (const Outline& pane : panes) builder.Sweep(pane, {{0, -0.004f}, {-0.034f, -0.004f}});
  builder.Part(GlassPanel::kGlassSlot);
  for (const Outline& pane : panes) {
    builder.Sweep(pane, {{0, kThickness}, {0, 0}})
        .Sweep(pane, {{0, 0}, {-0.075f, 0}, field})
        .Face(pane, field);
  }
  return builder.Build();
}

void BuildPanel(SceneObject& object) {
  GlassPanel& panel = object.Add<GlassPanel>();
  // RegisterGlass must have run, as front() of an empty list is undefined.
  panel.meshRenderer =
      object.Add<MeshRenderer>(nullptr, std::vector{Matte(), gameConfig().materialsGlass.front()});
  panel.meshAround = MakeMesh;
}

}  // namespace

std::vector<Outline> PanesAround(std::span<const Vec2> cellOffsets) {
  std::vector<Outline> panes;
  // Each round makes one pane and leaves what did not fit for the next. The first cell is taken
  // untested, so the list shrinks every round and the loop ends.
  for (std::vector<Vec2> left(cellOffsets.begin(), cellOffsets.end()); !left.empty();) {
    std::vector<Vec2> taken;
    for (const Vec2 cell : std::exchange(left, {})) {
      taken.push_back(cell);
      // Tested against all the panel's cells, so a pane may reach over one that ends up in another
      // pane.
      if (taken.size() == 1 || !Trespasses(PaneAround(taken), cellOffsets)) continue;
      taken.pop_back();
      left.push_back(cell);
    }
    panes.push_back(PaneAround(taken));
  }
  return panes;
}

void RegisterGlass(GameConfig& config) {
  config.materialsGlass.clear();
  for (const Color tint : kTints) {
    config.materialsGlass.push_back(
        Share({.shading = Material::Shading::Glass, .color = tint, .glassAlpha = kDefaultAlpha}));
  }
  config.glassDefaultAlpha.assign(kTints.size(), kDefaultAlpha);
  config.glassPanelPrefab = {"GlassPanel", BuildPanel};
}

}  // namespace tuppence
