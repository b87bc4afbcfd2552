#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "sdk/common/mosk_param.h"

// The game's analytics events. `level` is the number that the player sees, `levelNo` the level file's id, and
// `levelId` the attempt's time stamp.
namespace tuppence::MoskAnalytics {

// Raised by LevelStart, before it sends anything.
tuppence::Event<>& OnLevelStarted();

void LevelStart(int level, int levelNo, std::string_view levelId);
void LevelEnd(int level, int levelNo, std::string_view levelId, bool isSuccess, int timeSpent,
              std::string_view reason);
// The end of the attempt that is being played, as the level context tells of it.
void LevelEnd(bool isSuccess, std::string_view reason);
void BoosterUsed(std::string_view name, std::string_view type, std::string_view source, int value);
void BoosterGained(std::string_view name, std::string_view type, std::string_view source, int value);
void CantAfford(std::string_view name);
void Event(std::string eventName, mosk::MoskParams parameters);

// The current "level", "level_no" and "level_id", then "coins": what most events start from.
mosk::MoskParams LevelAndCoins();

// Every event does this first.
void SetUserProperties();

}  // namespace tuppence::MoskAnalytics
