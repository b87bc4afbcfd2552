/*
 * Backs the debug panel's options with the game's real state. Most getters and setters pass
 * straight through to the stored game values or, for the camera and the background, to the host in
 * the scene. The actions that change levels store everything first and then reload scene 0, so the
 * scene starts from the new values.
 */
#include "game/debug/debug_options.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/debug/debug_options_host.h"
#include "game/foundation/current_game.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_save_data.h"
#include "game/meta/level/level.h"
#include "game/widgets/scene_transition.h"

namespace tuppence {
namespace {

constexpr int kSecondsPerHour = 3600;

// Fetched on every call and not kept, so no reference to it is held between calls.
DebugOptionsHost& Host() { return DebugOptionsHost::Instance(); }

}  // namespace

void DebugOptions::SetLevel() {
  Level::SetSelectedIndex(levelAmount_);
  // Makes up for the life that the next start takes for a level left after a move.
  if (CurrentGame::movedOnceOnCurrentLevel()) CurrentGame::SetLives(CurrentGame::lives() + 1);
  SceneTransition::Reload(0);
}

bool DebugOptions::isNotPlayedLevelsForced() const { return LevelManager::GetForcedLevels(); }
void DebugOptions::SetIsNotPlayedLevelsForced(bool forced) { LevelManager::SetForcedLevels(forced); }

int DebugOptions::moneyAmount() const { return CurrentGame::money(); }
void DebugOptions::SetMoneyAmount(int money) { CurrentGame::SetMoney(money); }

int DebugOptions::healthAmount() const { return CurrentGame::lives(); }
void DebugOptions::SetHealthAmount(int lives) { CurrentGame::SetLives(lives); }

int DebugOptions::infiniteHealthAmount() const {
  // Turns seconds into hours and rounds up, so a started hour counts in full: 3600 seconds read as
  // 1 and 3601 as 2. The divisor is a double because a whole-number division would drop the rest
  // before it could be rounded.
  return static_cast<int>(std::ceil(CurrentGame::infiniteLives() / double{kSecondsPerHour}));
}
void DebugOptions::SetInfiniteHealthAmount(int hours) {
  // Whole hours come back unchanged from the getter. The product is an int, which holds up to
  // 596523 hours.
  CurrentGame::SetInfiniteLives(hours * kSecondsPerHour);
}

std::string DebugOptions::backgroundHexColor() const { return Host().GetBackgroundColor(); }
// NOLINTNEXTLINE(performance-unnecessary-value-param): the panel binds setters that take their value
void DebugOptions::SetBackgroundHexColor(std::string colorHex) { Host().SetBackgroundColor(colorHex); }
void DebugOptions::ResetBackgroundColor() { Host().ResetBackgroundColor(); }

float DebugOptions::cameraPosY() const { return Host().GetCameraPosY(); }
void DebugOptions::SetCameraPosY(float y) { Host().SetCameraPosY(y); }
float DebugOptions::cameraRotX() const { return Host().GetCameraRotX(); }
void DebugOptions::SetCameraRotX(float degrees) { Host().SetCameraRotX(degrees); }
float DebugOptions::cameraOrthoSize() const { return Host().GetCameraOrthoSize(); }
void DebugOptions::SetCameraOrthoSize(float size) { Host().SetCameraOrthoSize(size); }
void DebugOptions::ResetCameraSettings() { Host().ResetMainCameraSettings(); }

void DebugOptions::AddPlayedLevels() {
  // Cleared first, so that afterwards exactly the levels from 1 to the maximum count as played.
  // With a maximum of 0 none do, and level index 1 is selected.
  LevelSaveData::ClearPlayedLevelIDs();
  for (int id = 1; id <= playedLevelMax_; ++id) LevelSaveData::AddPlayedLevelID(id);
  // Comes after the ids are stored, so the levels are set with the new list of played ones in
  // place.
  LevelManager::Instance->SetLevelJsonsFromRemoteConfig();
  Level::SetSelectedIndex(playedLevelMax_ + 1);
  SceneTransition::Reload(0);
}

void DebugOptions::DebugPlayedLevels() { Log::Info("Played levels: {}", LevelSaveData::playedLevelIDs()); }

}  // namespace tuppence
