/*
 * Saves the level, reads it back from disk and hands it to PlayTestHost, then changes the scene.
 * Any failure on the way leaves the designer in the editor.
 */
#include "editor/play_test.h"

#include "editor/panels/status_line.h"
#include "editor/play_test_host.h"
#include "engine/core/input.h"
#include "engine/io/files.h"
#include "engine/scene/scenes.h"
#include "game/levels/level_reader.h"
#include "game/widgets/scene_transition.h"

namespace tuppence {

void PlayTest::Update() {
  if (Input::KeyWentDown(kKey)) OnPlayTestButtonClicked();
}

void PlayTest::OnPlayTestButtonClicked() {
  if (SceneTransition::isRunning() || Scenes::isLoading()) return;
  if (!LevelEditor::Instance->ReadLevelNumber("ENTER LEVEL NO!")) return;
  const auto number = saveEditor->OnSaveButtonClicked();
  if (!number) return;
  LevelData level;
  try {
    // Read from the saved file, not from the board, so that a level the reader rejects is reported
    // here.
    level = ReadLevel(ReadFile(number->path()).value_or(""));
  } catch (const LevelError& error) {
    return StatusLine::Error("Level {} cannot be played: {}", number->text(), error.what());
  }
  // Has to come before the load, since the new scene takes its level from there.
  PlayTestHost::Prepare(*number, std::move(level));
  Scenes::Load(playTestScene);
}

}  // namespace tuppence
