#pragma once

#include <string>

#include "editor/level_editor.h"

namespace tuppence {

// Goes along into the game's scene. It keeps the lives full, and leads back to the editor with the level
// loaded: when the designer asks, or when the game would go on to another level.
class PlayTestCompanion final : public Component {
 public:
  static constexpr std::string_view kKey = "e";

  // To be called in the editor's scene.
  void Accompany(LevelNumber number);
  void Update() override;

  void BackToEditor();

 private:
  // What is left to do once the editor's scene is sure to come.
  void Leave();

  LevelNumber number_{};
  std::string editorScene_;
  Handle<Tabletop> playedBoard_;
};

}  // namespace tuppence
