#pragma once

#include <functional>

#include "editor/cell_editor.h"
#include "editor/popups/editor_popup.h"
#include "engine/ui/input_field.h"

namespace tuppence {

// One panel as a row of the popup.
class GlassPanelData final : public Component {
 public:
  void OnRemoveButtonClicked() { Destroy(object()); }

  Handle<InputField> inputField;  // height, shape and material, with commas between them
};

// Edits the glass panels that are laid out from one pile. They change only with Set, and then all together.
class EditorGlassPanelPopup final : public EditorPopup {
 public:
  static constexpr const char* kName = "EditorGlassPanelPopup";
  static inline Handle<EditorGlassPanelPopup> activePopup;

  static void Show(CellEditor& selectedCell);

  void AddButtonClicked();
  void SetButtonClicked();

  Template glassPanelDataPrefab;  // GlassPanelData
  Handle<SceneObject> rowsRect;
  std::function<void(const Cell& anchor)> showLegend;

 private:
  void ShowClass(CellEditor& selectedCell);
  InputField& AddRow();

  Handle<CellEditor> selectedCell_;
};

}  // namespace tuppence
