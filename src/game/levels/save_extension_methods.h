#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tuppence::SaveExtensionMethods {

// Reads ids that are separated by commas, and skips every piece that is not a number.
std::vector<int> GetLevelsList(std::string_view playedLevelsString);
// "3,7,12"
std::string GetLevelsString(std::span<const int> levels);

}  // namespace tuppence::SaveExtensionMethods
