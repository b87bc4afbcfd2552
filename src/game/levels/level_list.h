#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/levels/level_files.h"

namespace tuppence {

// Levels by id, from 1.
class LevelList {
 public:
  // The file that holds them all. It was checked in the build, so a level is only read when it is asked for.
  static LevelList FromAllLevels();
  // Files that are missing or malformed are skipped, and the later ones move up.
  static LevelList FromFiles(const LevelFiles& files);

  // Each level of that JSON array takes the place of the one with its id. What cannot is logged and ignored.
  void Replace(std::string_view levelsJson);

  int size() const { return static_cast<int>(levels_.size()); }
  bool Has(int id) const { return id >= 1 && id <= size(); }
  LevelData Get(int id) const { return levels_.at(id - 1)(); }

 private:
  std::vector<std::function<LevelData()>> levels_;
};

}  // namespace tuppence
