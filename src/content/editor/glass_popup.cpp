/*
 * Builds the popup in which the glass panels of a pile are typed in, one row of three numbers
 * each. The left half is the form with its scrolling rows, the right half a legend that explains
 * the shape and material numbers. The form and the materials are built with the popup, but the
 * shapes depend on the pile, so they wait for the popup to call `showLegend` with its cell.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content/editor/editor_parts.h"
#include "editor/popups/editor_glass_panel_popup.h"
#include "game/foundation/game_config.h"
#include "game/levels/glass_shapes.h"

namespace tuppence {
namespace {

// The form covers x from -720 to -240 and the legend from -200 to 720. That leaves 40 between them
// and 50 to each edge of the 1540 wide panel.
constexpr float kFormX = -480;
constexpr float kFormWidth = 480;
constexpr float kLegendX = 260;
constexpr float kLegendWidth = 920;

// A plan of the board with the covered cells filled in.
void AddShapeTile(SceneObject& grid, int anchor, int shape) {
  constexpr Vec2 kPitch{18, 15};
  const auto tile = AddImage(grid, "Shape", "ui/field");
  AddText(tile, "Number", std::to_string(shape), TextLook::kNumber.Sized(30).Colored(Palette::kProse))
      .Size(80, 36)
      .At(0, 54);
  const std::vector<int> covered = CoveredCells(anchor, shape);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const Color color = std::ranges::count(covered, cell) > 0 ? Palette::kBlue : Palette::kTray;
    // Column 2 and row 2 fall on the tile's centre. Cell places run right with the column and down
    // with the row: column 0, row 0 lands at (-36, 30).
    const Vec2 place = Vec2(ColumnOf(cell) - 2, 2 - RowOf(cell)) * kPitch;
    AddImage(tile, "Cell", "ui/circle")
        .Tint(cell == anchor ? Palette::kOrange : color)
        .Size(20)
        .At(place.x, place.y);
  }
}

void AddShapeLegend(SceneObject& panel, int anchor) {
  AddText(panel, "ShapesCaption", "Shapes that can start from this pile (in orange)", kEditorProse)
      .Size(kLegendWidth, 50)
      .At(kLegendX, 356);
  const auto well = AddWell(panel, "Shapes").Size(kLegendWidth, 690).At(kLegendX, -22);
  auto& grid = well.Add<GridLayoutGroup>();
  grid.cellSize = {118, 158};
  grid.spacing = Vec2(9);
  grid.padding = {.left = 20, .top = 15};
  grid.childAlignment = Anchor::kTopLeft;
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Seven tiles and six gaps take 7 * 118 + 6 * 9 = 880, which leaves 20 on both sides of the 920
  // wide well.
  grid.constraintCount = 7;
  for (int shape = 0; shape < kGlassShapeCount; ++shape) {
    // Shapes that don't pass are left out but keep their numbers, so the tiles may skip some. The
    // number shown is the one to type.
    if (GlassFits(anchor, shape) && !GlassWraps(anchor, shape)) AddShapeTile(well, anchor, shape);
  }
}

void AddMaterialLegend(SceneObject& panel) {
  const auto line = AddRow(panel, "Materials", 16).At(kLegendX, -424);
  AddText(line, "Caption", "Materials", kEditorProse).Size(190, 50);
  // Numbers are positions in `materialsGlass`, counted from 0, so reordering that list changes
  // what a typed number means.
  for (int number = 0; const MaterialRef& material : gameConfig().materialsGlass) {
    const auto swatch =
        AddImage(line, "Material", "ui/rounded_small").Tint(material->color.WithAlpha(1)).Size(110, 64);
    AddText(swatch, "Number", std::to_string(number++), TextLook::kSmall).Stretch();
  }
}

void BuildRow(SceneObject& object) {
  object.Add<RectTransform>(Vec2(kFormWidth - 30, kLineHeight));
  auto& row = object.Add<GlassPanelData>();
  // The hint reads as height 5, shape 3 and material 0: a panel over five coins, in the first
  // material of the legend.
  row.inputField = AddInputField(object, "GlassRow", "such as 5,3,0").Pivot(Anchor::kLeft).Pin(Anchor::kLeft);
  AddSmallIconButton(object, "RemoveRow", Plate::kRed, "icon/minus")
      .Pivot(Anchor::kRight)
      .Pin(Anchor::kRight)
      .OnClick(row, &GlassPanelData::OnRemoveButtonClicked);
}

}  // namespace

void BuildGlassPanelPopup(SceneObject& object) {
  auto& popup = object.Add<EditorGlassPanelPopup>();
  const PopupFrame frame = AddEditorPopupFrame(popup, "Glass", {1540, 1020});
  frame.panel.At(0, -100);
  AddCloseButton(frame).OnClick(popup, &EditorGlassPanelPopup::hideClass);

  AddText(frame.panel, "Caption", "height, shape, material", kEditorProse)
      .Size(kFormWidth, 50)
      .At(kFormX, 356);
  // Its top edge is at 33 + 290 = 323, level with that of the shapes' well at -22 + 345.
  const auto well = AddWell(frame.panel, "Panels").Size(kFormWidth, 580).At(kFormX, 33);
  const ScrollList list = AddScrollList(well, "Rows", kLineGap);
  list.view.Stretch(8, 15);
  popup.rowsRect = list.content;
  popup.glassPanelDataPrefab = {"GlassPanelData", BuildRow};
  AddText(frame.panel, "Help", "The height is the number of coins that lie under the panel.", kEditorCaption)
      .Size(kFormWidth, 80)
      .At(kFormX, -312);

  const auto buttons = AddRow(frame.panel, "Buttons", kLineGap).At(kFormX, -420);
  // The row has to exist before the list can scroll to it. The view is captured by value because
  // `list` ends with this function.
  AddSmallButton(buttons, "Add", Plate::kBlue, "Add", "icon/plus").OnClick(popup, [&popup, view = list.view] {
    popup.AddButtonClicked();
    ScrollToEnd(*view);
  });
  AddSmallButton(buttons, "Set", Plate::kGreen, "Set", "icon/check")
      .OnClick(popup, &EditorGlassPanelPopup::SetButtonClicked);

  AddMaterialLegend(frame.panel);
  // Captures the frame by value, since the popup calls this long after the local one is gone.
  popup.showLegend = [frame](const Cell& anchor) {
    frame.title->SetText(fmt::format("Glass on pile {}", anchor.index));
    AddShapeLegend(frame.panel, anchor.index);
  };
}

}  // namespace tuppence
