/*
 * Runs a play-test from preparation to return. Prepare stores the session and switches to scratch
 * state in the editor's scene; Start then builds the board from that session. The return, by key
 * or after a result, goes through BackToEditor, and OnDestroy ends the scratch state.
 */
#include "editor/play_test_host.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/global.h"
#include "engine/core/input.h"
#include "engine/io/prefs.h"
#include "engine/scene/scenes.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"
#include "game/widgets/scene_transition.h"

namespace tuppence {
namespace {

// Kept as a Global, since it must outlast the scene change between Prepare and Start.
struct PlayTestSession {
  LevelNumber number{1};
  LevelData level;
  std::string editorScene;
};

Routine BackAfter(Handle<PlayTestHost> host, float seconds) {
  co_await WaitForSecondsRealtime(seconds);
  // Passes the same guard as the key does, so that a return already under way is not begun twice.
  host->BackToEditor();
}

}  // namespace

void PlayTestHost::Prepare(LevelNumber number, LevelData level) {
  Global<PlayTestSession>() = {number, std::move(level), std::string(Scenes::activeName())};
  // Comes before the tutorial and life changes below, which would otherwise touch the player's own
  // state.
  Prefs::BeginScratch();
  // Neither guided level may lock the taps to its cells, and no life is wanting.
  TutorialProgress::SetFtueDone(true);
  CurrentGame::SetLives(CurrentGame::kMaxLives);
  LevelContext& context = Global<LevelContext>();
  context.selectedLevelIdJson = 0;  // the file has no id to be taken for a guided level's
  context.levelStartTime = -1;
}

void PlayTestHost::Start() {
  const PlayTestSession& session = Global<PlayTestSession>();
  title->SetText(fmt::format("Play-testing level {}", session.number.value));
  board->Init(session.level, *this);
}

void PlayTestHost::Update() {
  if (Input::KeyWentDown(kKey)) BackToEditor();
}

// Tied to the end of the scene's object, and so not to one particular way of leaving.
void PlayTestHost::OnDestroy() { Prefs::EndScratch(); }

void PlayTestHost::BackToEditor() {
  if (SceneTransition::isRunning()) return;
  const PlayTestSession& session = Global<PlayTestSession>();
  // Set before the scene changes, for the editor to find when it starts.
  LevelEditor::LoadOnStart(session.number);
  SceneTransition::Load(session.editorScene, 0);
}

void PlayTestHost::AnnounceHardLevel() { title->SetText(title->text() + ", a hard level"); }

void PlayTestHost::ShowResult(bool success, int timeSpent, std::string_view reason) {
  // Only the first result counts. If a loss were reported after a win, the title would stay and no
  // second return would be scheduled.
  if (std::exchange(isLeaving_, true)) return;
  title->SetText(success ? fmt::format("Won in {} s", timeSpent) : fmt::format("Lost: {}", reason));
  StartRoutine(BackAfter(this, kResultSeconds));
}

}  // namespace tuppence
