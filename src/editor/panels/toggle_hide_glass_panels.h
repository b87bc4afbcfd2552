#pragma once

#include "editor/board_editor.h"
#include "engine/ui/toggle.h"

namespace tuppence {

// On an object with a Toggle. Hidden panels are still saved.
class ToggleHideGlassPanels final : public Component {
 public:
  void OnButtonClicked() { BoardEditor::Instance->ShowGlassPanels(!object().Get<Toggle>()->isOn()); }
};

}  // namespace tuppence
