#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/levels/level_reader.h"

namespace tuppence {

// The numbered level files of one folder: "Level 1.json", "Level 2.json", ... Global<LevelFiles>() is the
// folder that the command line names, or else the built-in one.
class LevelFiles {
 public:
  static constexpr int kLastNumber = 200;

  // Without a folder, the levels that ship with the game.
  explicit LevelFiles(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

  bool isBuiltIn() const { return folder_.empty(); }
  std::filesystem::path folder() const;
  std::filesystem::path PathOf(int number) const { return PathOf(std::to_string(number)); }
  std::filesystem::path PathOf(const std::string& number) const;

  // Empty when there is no such file. Throws LevelError for one that is malformed.
  std::optional<LevelData> Load(int number, Strictness strictness = Strictness::Playable) const;
  int Count() const;

 private:
  std::filesystem::path folder_;
};

}  // namespace tuppence
