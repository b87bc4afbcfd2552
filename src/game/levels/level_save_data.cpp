/*
 * Keeps the player's progress in the preferences, with nothing cached here, so each getter reads
 * the store and each setter writes to it.
 */
#include "game/levels/level_save_data.h"

#include <algorithm>

#include "engine/io/prefs.h"
#include "game/levels/save_extension_methods.h"

namespace tuppence::LevelSaveData {
namespace {

// Progress is stored under these names, so a renamed key would no longer find what players have
// already saved.
constexpr std::string_view kPlayedKey = "PlayedLevelIDs";
constexpr std::string_view kContinueIndexKey = "PlayerContinueLevelIndex";
constexpr std::string_view kContinueCompletedKey = "PlayerContinueCompleted";
constexpr std::string_view kLoopIndexKey = "LoopLevelIndex";

}  // namespace

std::string playedLevelIDs() { return Prefs::GetString(kPlayedKey); }

void AddPlayedLevelID(int levelID) {
  std::vector<int> played = SaveExtensionMethods::GetLevelsList(playedLevelIDs());
  // A level won again changes nothing, which keeps the order of first wins. Otherwise the whole
  // list is written anew, without any piece that could not be read as a number.
  if (std::ranges::count(played, levelID) > 0) return;
  played.push_back(levelID);
  Prefs::Set(kPlayedKey, SaveExtensionMethods::GetLevelsString(played));
}

void ClearPlayedLevelIDs() { Prefs::DeleteKey(kPlayedKey); }

int playerContinueLevelIndex() { return Prefs::GetInt(kContinueIndexKey); }
void SetPlayerContinueLevelIndex(int levelID) { Prefs::Set(kContinueIndexKey, levelID); }

bool playerContinueCompleted() { return Prefs::GetBool(kContinueCompletedKey); }
void SetPlayerContinueCompleted(bool completed) { Prefs::SetBool(kContinueCompletedKey, completed); }

int loopLevelIndex() { return Prefs::GetInt(kLoopIndexKey); }
void SetLoopLevelIndex(int index) { Prefs::Set(kLoopIndexKey, index); }

}  // namespace tuppence::LevelSaveData
