/*
 * Turns level numbers into file paths and reads those files from the chosen folder, or from the
 * built-in one when none is set.
 */
#include "game/levels/level_files.h"

#include <fmt/core.h>

#include "engine/io/files.h"

namespace tuppence {

std::filesystem::path LevelFiles::folder() const { return isBuiltIn() ? AssetPath("levels") : folder_; }

std::filesystem::path LevelFiles::PathOf(const std::string& number) const {
  return folder() / fmt::format("Level {}.json", number);
}

std::optional<LevelData> LevelFiles::Load(int number, Strictness strictness) const {
  const auto text = ReadFile(PathOf(number));
  if (!text) return std::nullopt;
  return ReadLevel(*text, strictness);
}

int LevelFiles::Count() const {
  int count = 0;
  // With an error code, a folder that cannot be opened yields an empty listing and a count of 0
  // instead of an exception.
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator(folder(), noFolder)) {
    // Goes by name alone, so malformed files count too.
    count += entry.path().extension() == ".json" && entry.path().filename().string().starts_with("Level ");
  }
  return count;
}

}  // namespace tuppence
