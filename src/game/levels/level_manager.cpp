/*
 * Builds the level list and the orders of ids, then maps the player's level number to an id and
 * serves that level. The list comes from numbered files or from the single built-in file with
 * remote replacements. It must be loaded before the orders, since these are checked against it.
 * The levels not yet played are the order without the saved played ids.
 */
#include "game/levels/level_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/io/files.h"
#include "game/foundation/mosk_remote_config.h"
#include "game/levels/level_save_data.h"
#include "game/levels/save_extension_methods.h"

namespace tuppence {
namespace {

constexpr int kFirstLoopId = 47;  // when the numbered files are played

std::vector<int> IdsFromTo(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// Empty unless every piece is the id of one of the levels.
std::vector<int> ParseOrder(std::string_view text, const LevelList& levels) {
  std::vector<int> ids;
  for (const std::string_view piece : Split(text, ',')) {
    const auto id = ParseNumber<int>(piece);
    // One bad id drops the whole order, so that no level silently shifts to another number.
    if (!id || !levels.Has(*id)) return {};
    ids.push_back(*id);
  }
  return ids;
}

// Tries the remote text, then the built-in one, and falls back to every id in turn. The result is
// therefore not empty as long as there are levels.
std::vector<int> FirstSoundOrder(std::string_view remote, std::string_view builtIn, const LevelList& levels) {
  for (const std::string_view text : {remote, builtIn}) {
    if (text == MoskRemoteConfig::kUnset) continue;
    if (auto ids = ParseOrder(text, levels); !ids.empty()) return ids;
    Log::Warning("[LEVELS] Ignoring the malformed order \"{:.80}\"", text);
  }
  return IdsFromTo(1, levels.size());
}

// Takes out one occurrence only: removing 3 from 3, 5, 3 leaves 5, 3.
void RemoveFirst(std::vector<int>& ids, int id) {
  if (const auto place = std::ranges::find(ids, id); place != ids.end()) ids.erase(place);
}

}  // namespace

LevelManager::Settings LevelManager::Settings::Load() {
  // Without the asset, every setting takes the default given below.
  const nlohmann::json asset = LoadConfigAsset("LevelManager").value_or(nlohmann::json::object());
  return {.isNotPlayedLevelsForced = asset.value("isNotPlayedLevelsForced", false),
          .isContinueFromLeftLevelEnabled = asset.value("isContinueFromLeftLevelEnabled", false),
          .isUseSingleLevelJsons = asset.value("isUseSingleLevelJsons", false),
          .isDebugMode = asset.value("isDebugMode", false),
          .levelOrder = asset.value("levelOrder", ""),
          .loopLevelOrder = asset.value("loopLevelOrder", "")};
}

void LevelManager::Awake() {
  SingletonComponent::Awake();
  // Only the component that is the instance goes on to load levels.
  if (!isInstance()) return;
  KeepAcrossScenes(object());
  SetLevelJsonsFromRemoteConfig();
}

void LevelManager::SetLevelJsonsFromRemoteConfig() {
  const bool wantsFiles = settings_.isDebugMode || settings_.isUseSingleLevelJsons;
  // Asking for files is not enough: when none can be read, the built-in levels are loaded after
  // all.
  if (!wantsFiles || !LoadNumberedFiles()) LoadAllLevels();
  notPlayedLevels_ = levelOrder_;
  for (const int id : SaveExtensionMethods::GetLevelsList(LevelSaveData::playedLevelIDs())) {
    RemoveFirst(notPlayedLevels_, id);
  }
}

bool LevelManager::LoadNumberedFiles() {
  const LevelFiles& files = Global<LevelFiles>();
  levelJsons_ = LevelList::FromFiles(files);
  if (levelJsons_.size() == 0) {
    Log::Info("[LEVELS] No level in {}; playing the built-in ones", files.folder().string());
    return false;
  }
  levelOrder_ = IdsFromTo(1, levelJsons_.size());
  // With 60 files the loop runs from 47 to 59. With 47 or fewer the range is empty, and the next
  // line loops over the whole order, as LevelIdFor divides by the loop's size.
  loopLevelOrder_ = IdsFromTo(kFirstLoopId, levelJsons_.size() - 1);
  if (loopLevelOrder_.empty()) loopLevelOrder_ = levelOrder_;
  return true;
}

void LevelManager::LoadAllLevels() {
  levelJsons_ = LevelList::FromAllLevels();
  const std::string remoteLevels = MoskRemoteConfig::GetAllLevelsString();
  if (remoteLevels != MoskRemoteConfig::kUnset) levelJsons_.Replace(remoteLevels);
  levelOrder_ = FirstSoundOrder(MoskRemoteConfig::levelOrder(), settings_.levelOrder, levelJsons_);
  loopLevelOrder_ =
      FirstSoundOrder(MoskRemoteConfig::loopLevelOrder(), settings_.loopLevelOrder, levelJsons_);
}

LevelData LevelManager::ChooseLevel(int levelNumber) {
  // Must precede the choice, because it replaces both the list and the orders that the choice
  // uses.
  if (settings_.isDebugMode) SetLevelJsonsFromRemoteConfig();
  return levelJsons_.Get(LevelIdFor(std::max(levelNumber, 1)));
}

// Candidates in order of precedence: the level the player left, the first one not yet played, the
// place in the order, then the loop. The count must be at least 1, which ChooseLevel sees to.
int LevelManager::LevelIdFor(int levelCount) {
  if (settings_.isContinueFromLeftLevelEnabled && !LevelSaveData::playerContinueCompleted()) {
    const int leftId = LevelSaveData::playerContinueLevelIndex();
    // A saved id counts only while it is in the current order, which may have changed since it was
    // saved.
    if (std::ranges::count(levelOrder_, leftId) > 0) return leftId;
  }
  isLoopLevel_ = false;
  if (settings_.isNotPlayedLevelsForced && !notPlayedLevels_.empty()) return notPlayedLevels_.front();
  if (levelCount <= std::ssize(levelOrder_)) return levelOrder_[levelCount - 1];

  isLoopLevel_ = true;
  // The saved index may come from a longer loop: 5 in a loop of 4 gives place 1. The clamp is
  // needed because a negative remainder would index before the start. The wrapped place is saved
  // as it is, without a step forward.
  const int place = std::max(LevelSaveData::loopLevelIndex(), 0) % static_cast<int>(loopLevelOrder_.size());
  LevelSaveData::SetLoopLevelIndex(place);
  return loopLevelOrder_[place];
}

// Changes only the list in memory, which the next SetLevelJsonsFromRemoteConfig builds again from
// the saved ids. Needs a live instance.
void LevelManager::RemoveNotPlayedLevel(int levelID) { RemoveFirst(Instance->notPlayedLevels_, levelID); }

}  // namespace tuppence
