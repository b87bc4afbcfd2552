/*
 * Turns the panels anchored at one pile into rows of text and back. ShowClass writes a row for
 * each panel, the designer edits, adds or removes rows, and SetButtonClicked parses them all
 * before it replaces the panels. A row that cannot be read therefore leaves both the board and the
 * open popup as they were.
 */
#include "editor/popups/editor_glass_panel_popup.h"

#include <optional>

#include "editor/board_editor.h"
#include "editor/panels/status_line.h"
#include "engine/core/parse.h"
#include "game/board/obstacles/glass_panel.h"
#include "game/levels/glass_shapes.h"

namespace tuppence {
namespace {

// The highest value is itself allowed. That is why the counts of shapes and materials are passed
// less one, while a height may equal the full capacity.
std::optional<int> ParseUpTo(std::string_view text, int highest) {
  const auto number = ParseNumber<int>(text);
  return number && *number >= 0 && *number <= highest ? number : std::nullopt;
}

// A number out of range is a fault too, since a file that held it could not be loaded.
std::optional<PanelData> ParseRow(std::string_view text, int cell) {
  const auto parts = Split(text, ',');
  if (parts.size() < 3) return std::nullopt;
  const auto height = ParseUpTo(parts[0], kCellCapacity);
  const auto shape = ParseUpTo(parts[1], kGlassShapeCount - 1);
  const auto material = ParseUpTo(parts[2], kGlassMaterialCount - 1);
  if (!height || !shape || !material) return std::nullopt;
  // On pile 7 the row "2,0,1" becomes cell 7, height 2, shape 0, material 1.
  return PanelData{cell, *height, *shape, *material};
}

}  // namespace

void EditorGlassPanelPopup::Show(CellEditor& selectedCell) {
  activePopup = Create<EditorGlassPanelPopup>(kName);
  activePopup->ShowClass(selectedCell);
}

void EditorGlassPanelPopup::ShowClass(CellEditor& selectedCell) {
  selectedCell_ = selectedCell;
  for (const Handle<GlassPanel> panel : selectedCell.anchoredPanels) {
    // The order must be the one ParseRow reads: index is the height, type the shape and color the
    // material.
    AddRow().SetText(fmt::format("{},{},{}", panel->index, panel->type, panel->color));
  }
  showLegend(selectedCell);
  Appear(/*inertUntilOpen=*/true);
}

InputField& EditorGlassPanelPopup::AddRow() {
  return *Instantiate<GlassPanelData>(glassPanelDataPrefab, &*rowsRect).inputField;
}

void EditorGlassPanelPopup::AddButtonClicked() { AddRow().Focus(); }

void EditorGlassPanelPopup::SetButtonClicked() {
  std::vector<PanelData> panels;
  for (const GlassPanelData* row : rowsRect->GetAllInChildren<GlassPanelData>()) {
    const std::string& text = row->inputField->text();
    const auto panel = ParseRow(text, selectedCell_->index);
    if (!panel) {
      // The rows before this one are all in the list, so its size plus one is this row's number:
      // after two good rows, the fault is in row 3.
      return StatusLine::Error("Glass row {} reads '{}'; it needs height 0-{}, shape 0-{}, material 0-{}",
                               panels.size() + 1, text, kCellCapacity, kGlassShapeCount - 1,
                               kGlassMaterialCount - 1);
    }
    panels.push_back(*panel);
  }

  BoardEditor& board = *BoardEditor::Instance;
  // The old panels go first, so the rows are the whole new state; with no rows left, the pile ends
  // up without glass.
  board.RemoveGlassPanels(*selectedCell_);
  for (const auto& [cell, height, shape, material] : panels) {
    board.CreateGlassPanelEditor(*selectedCell_, height, shape, material);
    // Only a warning: the panel is already made and stays, and the remaining rows still follow.
    if (!GlassFits(cell, shape) || GlassWraps(cell, shape)) {
      StatusLine::Warning("Shape {} on pile {} runs off the board", shape, cell);
    }
  }
  hideClass();
}

}  // namespace tuppence
