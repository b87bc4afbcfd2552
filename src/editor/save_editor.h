#pragma once

#include <optional>

#include "editor/level_editor.h"

namespace tuppence {

// Writes the level under the number in the number field.
class SaveEditor final : public Component {
 public:
  static constexpr std::string_view kKey = "s";

  void Update() override;

  // Returns the number, if the file was written. A save that fails leaves the old file whole.
  std::optional<LevelNumber> OnSaveButtonClicked();
};

}  // namespace tuppence
