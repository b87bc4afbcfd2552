/*
 * Builds the list of levels as functions that yield a level, either by parsing stored text on each
 * call or by copying one already read. A level's id is its place in the list plus one, and Replace
 * swaps entries without changing the size.
 */
#include "game/levels/level_list.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/io/files.h"

namespace tuppence {

LevelList LevelList::FromAllLevels() {
  const std::string all = ReadFile(AssetPath("levels/AllLevels.json")).value_or("");
  LevelList list;
  // The build gives each level a line. Parsed together, they would take twenty times the memory.
  for (std::string_view line : Split(all, '\n')) {
    // Every line but the last may end in a comma, and lines without a closing brace, such as the
    // array's brackets, are passed over.
    if (line.ends_with(',')) line.remove_suffix(1);
    if (line.ends_with('}'))
      list.levels_.emplace_back([text = std::string(line)] { return ReadLevel(text); });
  }
  if (list.size() == 0) throw std::runtime_error("the built-in levels are missing");
  return list;
}

LevelList LevelList::FromFiles(const LevelFiles& files) {
  LevelList list;
  for (int number = 1; number <= LevelFiles::kLastNumber; ++number) {
    try {
      // Read at once, so that a bad file is found here. If Level 2 is missing, Level 3 gets id 2.
      if (auto level = files.Load(number)) list.levels_.emplace_back([data = *level] { return data; });
    } catch (const LevelError& error) {
      Log::Warning("[LEVELS] Skipping {}: {}", files.PathOf(number).string(), error.what());
    }
  }
  return list;
}

void LevelList::Replace(std::string_view levelsJson) {
  const auto levels = ParseJson(levelsJson);
  if (!levels || !levels->is_array())
    return Log::Warning("[LEVELS] Ignoring remote levels: not a JSON array");
  for (const nlohmann::json& json : *levels) {
    try {
      LevelData level = ReadLevel(json);
      // A level without an id becomes 0, which Has refuses. If two share an id, the later one
      // stays.
      const int id = level.levelId.value_or(0);
      if (!Has(id)) throw LevelError(fmt::format("its id {} is not in 1..{}", id, size()));
      levels_[id - 1] = [level = std::move(level)] { return level; };
    } catch (const LevelError& error) {
      Log::Warning("[LEVELS] Ignoring a remote level: {}", error.what());
    }
  }
}

}  // namespace tuppence
