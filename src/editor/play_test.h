#pragma once

#include <string>

#include "editor/save_editor.h"

namespace tuppence {

// Saves the level and plays that very file on the play-test's scene.
class PlayTest final : public Component {
 public:
  static constexpr std::string_view kKey = "p";

  void Update() override;
  void OnPlayTestButtonClicked();

  Handle<SaveEditor> saveEditor;
  std::string playTestScene;  // made by PlayTestHost
};

}  // namespace tuppence
