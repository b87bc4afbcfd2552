#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "game/levels/level_data.h"
#include "levels/solver.h"

// The shipped levels, as files in the checkout.
namespace tuppence::level_tools::Campaign {

inline constexpr int kLevelCount = 200;

// These throw when a file cannot be read or written. Paths count from the top of the checkout.
std::string ReadText(const std::filesystem::path& path);
std::filesystem::path PathOf(int id);
LevelData Load(int id);
void Save(int id, const LevelData& level);
std::map<int, Line> LoadLines();
void SaveLines(const std::map<int, Line>& lines);

// The taps that a tutorial forces at the start of a level.
Line ForcedTaps(int id);

}  // namespace tuppence::level_tools::Campaign
