#include "editor/play_test.h"

#include "editor/panels/status_line.h"
#include "editor/play_test_companion.h"
#include "engine/core/global.h"
#include "engine/core/input.h"
#include "engine/io/files.h"
#include "engine/scene/scenes.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/level_context.h"
#include "game/levels/level_override.h"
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
  try {
    Global<LevelOverride>().level = ReadLevel(ReadFile(number->path()).value_or(""));
  } catch (const LevelError& error) {
    return StatusLine::Error("Level {} cannot be played: {}", number->text, error.what());
  }

  LevelContext::SetSelectedIndex(number->value);
  // Neither guided level may lock the taps to its cells. The file has no id to replace an earlier level's.
  TutorialProgress::SetFtueDone(true);
  Global<LevelContext>().selectedLevelIdJson = 0;

  Instantiate<PlayTestCompanion>(companionPrefab).Accompany(*number);
  Scenes::Load(gameScene);
}

}  // namespace tuppence
