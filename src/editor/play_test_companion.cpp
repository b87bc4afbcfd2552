/*
 * Watches the game from an object that outlives the scene change, and leads back to the editor.
 * Both ways out start the editor's scene first, then call Leave, which drops the level override
 * and this object.
 */
#include "editor/play_test_companion.h"

#include "engine/core/global.h"
#include "engine/core/input.h"
#include "engine/scene/scenes.h"
#include "game/board/board.h"
#include "game/foundation/current_game.h"
#include "game/levels/level_override.h"
#include "game/widgets/scene_transition.h"

namespace tuppence {
namespace {

void KeepLivesFull() {
  if (CurrentGame::lives() < CurrentGame::kMaxLives) CurrentGame::SetLives(CurrentGame::kMaxLives);
}

}  // namespace

void PlayTestCompanion::Accompany(LevelNumber number) {
  number_ = std::move(number);
  // Noted now, because the game's scene will be the active one later.
  editorScene_ = Scenes::activeName();
  KeepAcrossScenes(object());
  KeepLivesFull();
}

void PlayTestCompanion::Update() {
  KeepLivesFull();
  if (Input::KeyWentDown(kKey)) return BackToEditor();
  if (!Board::Instance) return;
  // While the override stands, the board in play is the tested one. Once it is cleared and that
  // board is gone, a live Board must belong to the next level.
  if (Global<LevelOverride>().level) {
    playedBoard_ = Board::Instance;
  } else if (!playedBoard_) {
    // The next level has just begun, behind the black of the game's own fade.
    Scenes::Load(editorScene_);
    Leave();
  }
}

void PlayTestCompanion::BackToEditor() {
  if (SceneTransition::isRunning()) return;
  SceneTransition::Load(editorScene_, 0);
  Leave();
}

void PlayTestCompanion::Leave() {
  Global<LevelOverride>().level.reset();
  LevelEditor::LoadOnStart(number_);
  Destroy(object());
}

}  // namespace tuppence
