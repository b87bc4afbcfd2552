/*
 * Checks how LevelManager turns a level number into a level. A resumed level comes first, then
 * forced unplayed ones, then the order, and after its end the loop. Orders and levels may also
 * come from remote values, with the built-in ones as the fallback when those are malformed. Tests
 * set remote values and then call Begin, which replaces the manager, while stored progress lives
 * outside it in LevelSaveData.
 */
#include "game/levels/level_manager.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "game/levels/level_save_data.h"
#include "game/levels/level_writer.h"
#include "game/levels/save_extension_methods.h"
#include "support/engine_test.h"
#include "support/fake_sdk.h"
#include "support/temp_dir.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelOrder : public EngineTest {
 protected:
  void Begin(LevelManager::Settings settings = {.levelOrder = "3,1,2", .loopLevelOrder = "7,8"}) {
    // The old manager is destroyed and a frame is run before the next is created, so that two of
    // them do not overlap.
    if (LevelManager::Instance) Destroy(LevelManager::Instance->object());
    RunFrames(1);
    SceneObject::Create("LevelManager").Add<LevelManager>(std::move(settings));
  }

  static LevelData Served(int number) { return LevelManager::Instance->ChooseLevel(number); }
  static std::vector<int> Ids(std::initializer_list<int> numbers) {
    std::vector<int> ids;
    // value() throws for a level without an id, so such a level fails the test instead of passing
    // as some number.
    for (const int number : numbers) ids.push_back(Served(number).levelId.value());
    return ids;
  }

  // The first level under that id, marked hard so that it can be told from the built-in one.
  static std::string MarkedLevel(int id) {
    LevelData level = LevelFiles().Load(1).value();
    level.hard = true;
    nlohmann::json json = nlohmann::json::parse(WriteLevel(level));
    json["levelId"] = id;
    return json.dump();
  }

  FakeSdk sdk = StartFakeSdk();
};

TEST_F(LevelOrder, PlaysTheOrderAndThenTheLoopFromItsStoredPlace) {
  Begin();
  // Numbers below 1 count as 1, so -4, 0 and 1 all give the first entry, 3.
  EXPECT_THAT(Ids({-4, 0, 1, 2, 3}), ElementsAre(3, 3, 3, 1, 2));
  EXPECT_FALSE(LevelManager::isLoopLevel());
  // Past the order the number no longer matters: 4 and 900 both give the loop's level at the
  // stored index.
  EXPECT_THAT(Ids({4, 900}), ElementsAre(7, 7));
  EXPECT_TRUE(LevelManager::isLoopLevel());
  // The loop has two entries, so index 3 wraps to 1, which is level 8. The wrapped index is
  // written back to the store.
  LevelSaveData::SetLoopLevelIndex(3);
  EXPECT_THAT(Ids({4}), ElementsAre(8));
  EXPECT_EQ(LevelSaveData::loopLevelIndex(), 1);
}

TEST_F(LevelOrder, AResumedLevelComesBeforeForcedOnesAndThoseBeforeTheOrder) {
  LevelSaveData::AddPlayedLevelID(3);
  LevelSaveData::SetPlayerContinueLevelIndex(2);
  Begin({.isNotPlayedLevelsForced = true, .isContinueFromLeftLevelEnabled = true, .levelOrder = "3,1,2"});
  EXPECT_THAT(Ids({1}), ElementsAre(2));
  LevelSaveData::SetPlayerContinueCompleted(true);
  // Level 3 counts as played, so 1 and 2 are left. The first of them is served whatever number is
  // asked for, until it is removed.
  EXPECT_THAT(Ids({1, 50}), ElementsAre(1, 1));
  LevelManager::RemoveNotPlayedLevel(1);
  LevelManager::RemoveNotPlayedLevel(2);
  EXPECT_THAT(Ids({1}), ElementsAre(3));
}

TEST_F(LevelOrder, RemoteOrdersHoldUnlessTheyAreMalformed) {
  sdk.remote->values = {{"level_order", "9, 5"}, {"loop_level_order", "6"}};
  Begin();
  // The blank in "9, 5" is accepted. The order has two entries, so number 3 already falls to the
  // loop.
  EXPECT_THAT(Ids({1, 2, 3}), ElementsAre(9, 5, 6));
  // One bad entry discards the whole order: "1,x" does not keep its 1. Zero and 201 are numbers
  // but out of range.
  for (const char* order : {"", "1,x", "1,", "0", "1,201"}) {
    sdk.remote->values = {{"level_order", order}, {"loop_level_order", order}};
    Begin();
    EXPECT_THAT(Ids({1, 4}), ElementsAre(3, 7)) << order;
  }
  EXPECT_THAT(log.text(), HasSubstr("malformed order"));
}

TEST_F(LevelOrder, ASoundRemoteLevelReplacesItsNamesakeAndTheOthersAreIgnored) {
  // Of the five entries the last alone is used: the others have an id out of range, no board, or
  // are not objects. Doubled braces are fmt's way of writing one.
  sdk.remote->values["all_levels_json"] =
      fmt::format(R"([{}, {{"levelId": 3}}, 7, {}, {}])", MarkedLevel(201), MarkedLevel(0), MarkedLevel(2));
  Begin();
  // With the order 3,1,2, number 1 asks for id 3, whose remote entry is incomplete, so the
  // built-in level is served. Number 3 asks for id 2 and gets the marked one.
  EXPECT_EQ(Served(1).piles, LevelFiles().Load(3)->piles);
  EXPECT_FALSE(Served(2).hard);
  EXPECT_TRUE(Served(3).hard);

  sdk.remote->values["all_levels_json"] = "[{";
  Begin();
  EXPECT_FALSE(Served(3).hard);
}

TEST_F(LevelOrder, NumberedFilesArePlayedInTurnAndLoopFromTheFortySeventh) {
  Begin({.isUseSingleLevelJsons = true});
  // 47 to 199 is 153 levels, so index 153 wraps to 0, the first of them.
  LevelSaveData::SetLoopLevelIndex(153);  // once round 47..199
  EXPECT_EQ(Served(201), LevelFiles().Load(47));
}

TEST_F(LevelOrder, AFolderWithGapsAndDamageStillPlaysAndDebugModeSeesNewFiles) {
  const TempDir folder;
  const LevelFiles& files = Provide(std::make_unique<LevelFiles>(folder.path()));
  Begin({.isDebugMode = true, .levelOrder = "3"});
  EXPECT_THAT(Ids({1}), ElementsAre(3));  // built in, while the folder is empty

  WriteFileAtomically(files.PathOf(1), MarkedLevel(101));
  WriteFileAtomically(files.PathOf(2), "{");
  WriteFileAtomically(files.PathOf(4), MarkedLevel(104));
  // Counts the damaged file too: 1, 2 and 4 exist, and 3 is a gap.
  EXPECT_EQ(files.Count(), 3);
  // File 2 cannot be read and 3 is absent, so number 2 moves on to file 4 and number 3 starts
  // again at file 1.
  EXPECT_THAT(Ids({1, 2, 3}), ElementsAre(101, 104, 101));
}

TEST_F(LevelOrder, PlayedIdsAreStoredOnceEachAndDamageIsSkipped) {
  for (const int id : {7, 3, 7}) LevelSaveData::AddPlayedLevelID(id);
  EXPECT_EQ(LevelSaveData::playedLevelIDs(), "7,3");
  // The empty entry and the "x" are dropped, and the ids around them are kept.
  EXPECT_THAT(SaveExtensionMethods::GetLevelsList("3,,x,7"), ElementsAre(3, 7));
}

}  // namespace
}  // namespace tuppence
