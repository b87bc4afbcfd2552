/*
 * Converts between a list of level ids and the comma-separated text in which they are stored.
 */
#include "game/levels/save_extension_methods.h"

#include <fmt/format.h>

#include "engine/core/parse.h"

namespace tuppence::SaveExtensionMethods {

std::vector<int> GetLevelsList(std::string_view playedLevelsString) {
  std::vector<int> levels;
  for (const std::string_view piece : Split(playedLevelsString, ',')) {
    // A piece that does not parse is skipped, so one damaged entry does not cost the others.
    if (const auto id = ParseNumber<int>(piece)) levels.push_back(*id);
  }
  return levels;
}

std::string GetLevelsString(std::span<const int> levels) { return fmt::to_string(fmt::join(levels, ",")); }

}  // namespace tuppence::SaveExtensionMethods
