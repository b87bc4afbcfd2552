/*
 * Models the tray and sets out the cells on it. The tray is a single mesh: a swept rim, a floor, a
 * hollow at each cell's place and a drop shadow. AddCells makes the cell objects at those same
 * CellX and CellY places, lets the caller choose the component, and gives each a pile shadow that
 * starts hidden. Depth grows away from the viewer, so a smaller z lies on top.
 */
#include <fmt/format.h>

#include <array>

#include "content/board/modelling.h"
#include "content/board/table.h"

namespace tuppence {
namespace {

constexpr Vec2 kSize{7.7f, 10.8f};
// With kSize this spans y from -7.41 to 3.39, so the tray reaches further down than up from the
// board's origin.
constexpr Vec2 kCenter{0, -2.01f};
constexpr float kFloor = kCoinHalfHeight;
constexpr float kRimTop = -0.04f;
constexpr float kBottom = 0.14f;
constexpr Color kFloorColor = Rgb(0xD9D3EE);
constexpr Color kRimColor = Rgb(0xF1EDFC);

constexpr Vec2 kShadowSize{1.5f};
// The floor's layers are kept apart by small steps: hollows lie 0.003 above it and pile shadows
// 0.008, so a shadow covers its hollow without flickering against it.
constexpr Vec3 kShadowPlace{0.15f, -0.07f, kFloor - 0.008f};
constexpr Color kShadowColor = Rgb(0x3A2F78, 0.36f);

MeshRef MakeTray() {
  const Outline footprint = Outlines::RoundedRect(kSize, 0.8f, 8);
  const ProfilePoint floor{-0.4f, kFloor, kFloorColor};
  const ProfilePoint corner{-0.2f, kFloor, Rgb(0xC3BBE2)};
  MeshBuilder builder;
  builder.At({kCenter, 0});
  // Each point is an offset from the footprint, negative inwards, then a depth and a colour. The
  // profile climbs the outer wall, crosses the rim and drops to the floor, whose last ring is the
  // edge that Face fills.
  builder.Sweep(footprint, {{0, kBottom, Rgb(0xB3ACDC)},
                            {0, kRimTop + 0.07f, Rgb(0xDDD7F4)},
                            {-0.05f, kRimTop, kRimColor},
                            {-0.15f, kRimTop, kRimColor},
                            {-0.19f, kRimTop + 0.04f, kFloorColor},
                            corner,
                            corner,
                            floor});
  builder.Face(footprint, floor);

  const Outline hollow = Outlines::Circle(kCoinRadius, 24);
  for (int cell = 0; cell < kCellCount; ++cell) {
    builder.At({CellX(cell), CellY(cell), kFloor - 0.003f}).Face(hollow, {0, 0, Rgb(0xCBC4E6)});
  }
  Outline placed = footprint;
  // The outline itself has to move, as the builder's place was last set to a cell and no longer to
  // kCenter.
  for (OutlinePoint& point : placed) point.position += kCenter;
  AddDropShadow(builder, 1, placed, kBottom);
  return builder.Build();
}

// A soft disc, its fade laid on rings from the rim in. Shaded as the drop shadows are, it needs no print, and
// so no render state of its own on the board's first frame.
MeshRef MakePileShadow() {
  struct Stop {
    float radius;  // of the shadow's
    float opacity;
  };
  constexpr std::array<Stop, 5> kFade{{{1, 0}, {0.88f, 0.14f}, {0.72f, 0.55f}, {0.55f, 0.92f}, {0.02f, 1}}};
  const float radius = kShadowSize.x / 2 * 63 / 64;
  Profile rings;
  // Offsets count inwards from the rim: with a radius of about 0.738, the stop at 0.88 gives
  // -0.089. White carries only the opacity here, and the tint is the material's. The last stop
  // ends at 0.02, leaving a tiny disc for Face to close.
  for (const Stop& stop : kFade)
    rings.push_back({radius * (stop.radius - 1), 0, kWhite.WithAlpha(stop.opacity)});
  const Outline rim = Outlines::Circle(radius, 32);
  MeshBuilder builder;
  builder.At(kShadowPlace).Sweep(rim, rings).Face(rim, rings.back());
  return builder.Build();
}

MaterialRef MakePileShadowMaterial() {
  return Share({.shading = Material::Shading::Unlit, .color = kShadowColor});
}

}  // namespace

SceneObject& AddTray(SceneObject& parent) {
  SceneObject& tray = AddModel(parent, "Tray", Shared<MakeTray>(), {Matte(), DropShadowMaterial()});
  tray.Get<MeshRenderer>()->backdrop = true;
  return tray;
}

void AddCells(Tabletop& tabletop, const std::function<Cell&(SceneObject&)>& addCell) {
  for (int index = 0; index < kCellCount; ++index) {
    SceneObject& object = tabletop.object().AddChild(fmt::format("Cell {}", index));
    Cell& cell = addCell(object.SetLocalPosition({CellX(index), CellY(index), 0}));
    // Set before the cell is listed. In a list that starts empty, the index is also the cell's
    // position in `boardCells`.
    cell.index = index;
    cell.shadow = AddModel(object, "Shadow", Shared<MakePileShadow>(), {Shared<MakePileShadowMaterial>()});
    cell.shadow->Get<MeshRenderer>()->sortingOrder = -1;  // under all glass and ice
    cell.shadow->Get<MeshRenderer>()->backdrop = true;
    // Only after `shadow` has been assigned above.
    cell.ShowShadow(false);
    tabletop.boardCells.emplace_back(cell);
  }
}

}  // namespace tuppence
