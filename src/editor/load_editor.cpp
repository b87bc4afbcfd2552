/*
 * Both buttons end in a scene reload; loading first hands the typed level to LevelEditor, before
 * the present scene goes.
 */
#include "editor/load_editor.h"

#include "editor/level_editor.h"
#include "engine/audio/haptics.h"
#include "game/foundation/sounds.h"
#include "game/widgets/scene_transition.h"

namespace tuppence {

void LoadEditor::OnLoadButtonClicked() {
  const auto number = LevelEditor::Instance->ReadLevelNumber();
  // Without a number nothing is reloaded, so the board under work stays.
  if (!number) return;
  LevelEditor::SetEditorLevelIndex(number->value);
  LevelEditor::LoadOnStart(*number);
  SceneTransition::Reload(0);
}

void RestartEditor::RestartEditorButtonClicked() {
  Sounds::Play(SoundType::Button);
  Haptics::Vibrate(Vibration::Medium);
  SceneTransition::Reload(0);
}

}  // namespace tuppence
