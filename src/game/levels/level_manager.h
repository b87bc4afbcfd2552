#pragma once

#include <string>
#include <vector>

#include "game/levels/level_list.h"
#include "toolkit/utilities/singleton_component.h"

namespace tuppence {

// Decides which level stands behind each of the numbers that the player sees: a fixed order of ids, then a
// loop that repeats for ever. It lasts from its first scene to the end of the run.
class LevelManager final : public SingletonComponent<LevelManager> {
 public:
  struct Settings {
    // From assets/config/LevelManager.json.
    static Settings Load();

    bool isNotPlayedLevelsForced = false;  // the first level not yet won comes before the order
    bool isContinueFromLeftLevelEnabled = false;
    bool isUseSingleLevelJsons = false;  // the numbered files in turn, in place of AllLevels and the orders
    bool isDebugMode = false;            // the same, read afresh for every request
    std::string levelOrder;              // ids, separated by commas
    std::string loopLevelOrder;
  };

  explicit LevelManager(Settings settings) : settings_(std::move(settings)) {}

  static void RemoveNotPlayedLevel(int levelID);
  static void SetForcedLevels(bool isForced) { Instance->settings_.isNotPlayedLevelsForced = isForced; }
  static bool GetForcedLevels() { return Instance->settings_.isNotPlayedLevelsForced; }
  // The last level served came from the loop.
  static bool isLoopLevel() { return Instance->isLoopLevel_; }

  void Awake() override;

  // Builds the list and the orders afresh. Remote values that arrive after this wait for the next launch.
  void SetLevelJsonsFromRemoteConfig();
  // The level that the player's number, from 1, plays now. Choosing it may move the place in the loop on, and
  // in debug mode reads the remote values afresh.
  LevelData ChooseLevel(int levelNumber);
  // The choice under the name it is known by.
  LevelData GetLevelJson(int levelCount) { return ChooseLevel(levelCount); }

 private:
  bool LoadNumberedFiles();
  void LoadAllLevels();
  int LevelIdFor(int levelCount);

  Settings settings_;
  LevelList levelJsons_;
  std::vector<int> levelOrder_;
  std::vector<int> loopLevelOrder_;  // never empty
  std::vector<int> notPlayedLevels_;
  bool isLoopLevel_ = false;
};

}  // namespace tuppence
