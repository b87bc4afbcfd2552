#pragma once

#include <string>

namespace tuppence::LevelSaveData {

// The player's progress through the level order, kept in the stored preferences.

// The ids of the levels won, separated by commas, in the order they were first won.
std::string playedLevelIDs();
void AddPlayedLevelID(int levelID);
void ClearPlayedLevelIDs();

// The id of the level to resume, which counts until a win marks it completed.
int playerContinueLevelIndex();
void SetPlayerContinueLevelIndex(int levelID);
bool playerContinueCompleted();
void SetPlayerContinueCompleted(bool completed);

// The position in the loop order.
int loopLevelIndex();
void SetLoopLevelIndex(int index);

}  // namespace tuppence::LevelSaveData
