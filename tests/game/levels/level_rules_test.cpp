/*
 * Checks what CheckLevel objects to in a level that has already been read. Objections are either
 * dead ends, which make the level impossible to finish, or warnings of something merely unusual.
 * Cases patch a three-pile base level and look for the beginning of an expected text. The final
 * test holds the built-in levels to having neither kind.
 */
#include "game/levels/level_rules.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/levels/level_files.h"
#include "game/levels/level_reader.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

// Three piles of one coin each, blue, green and red, with the given keys added or replaced. The boxes want
// nothing, so that only the case at hand is a dead end: every colour has coins to spare.
LevelData LevelWith(const std::string& keys) {
  auto level = nlohmann::json::parse(R"({"objectives":[],"board":[[0],[1],[2]]})");
  level.merge_patch(nlohmann::json::parse('{' + keys + '}'));
  // Draft lets chain loops and missing objectives through to CheckLevel; playable strictness would
  // refuse them while reading.
  return ReadLevel(level.dump(), Strictness::Draft);
}

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

std::vector<std::string> DeadEnds(const LevelData& level) {
  std::vector<std::string> texts;
  for (const Objection& objection : CheckLevel(level)) {
    // Warnings are left out, so a case can expect no dead end and still raise one.
    if (objection.isDeadEnd) texts.push_back(objection.text);
  }
  return texts;
}

struct Case {
  std::string keys;
  std::string objection;  // empty for none
};

TEST(LevelRules, FindDeadEnds) {
  // Fourteen with commas and one without: exactly the 15 coins that fill a box.
  const std::string fifteenBlue = Repeat("0,", 14) + "0";
  // Coins are written as [pile, index], with index 0 at the bottom. A chain names its anchor
  // first, and a "keyLock" pair names the key and then the padlock. So a key at [0,0] under its
  // padlock at [0,1] is stuck, while the reverse is fine. Cases without an objection are the
  // nearest harmless neighbours of those with one: glass at height 2 over two coins has nothing on
  // it, and a third coin settles it.
  const Case cases[] = {
      {R"("chains":[[[0,0],[1,0]],[[1,0],[0,0]]])", "piles 0, 1: chains hold one another in a loop"},
      {R"("chains":[[[0,0],[1,0]],[[1,0],[2,0]],[[2,0],[0,0]]])", "piles 0, 1, 2: chains hold one another"},
      // The chained coin lies under its anchor, or under the anchor of a chain that waits for the first.
      {R"("board":[[0,1]],"chains":[[[0,1],[0,0]]])", "pile 0: chains hold one another"},
      {R"("board":[[0,1],[2,3]],"chains":[[[0,1],[1,0]],[[1,1],[0,0]]])", "piles 0, 1: chains hold"},
      {R"("chains":[[[0,0],[1,0]],[[1,0],[2,0]]])", ""},
      {R"("keyLock":[[[0,0],[1,0]],[[1,0],[0,0]]])", "piles 0, 1: keys and padlocks block one another"},
      {R"("board":[[0,1]],"keyLock":[[[0,0],[0,1]]])", "pile 0: keys and padlocks block one another"},
      {R"("board":[[0,1]],"keyLock":[[[0,1],[0,0]]])", ""},
      {R"("board":[[0,1],[2,3]],"keyLock":[[[0,0],[1,1]]],"chains":[[[0,1],[1,0]]])",
       "piles 0, 1: links block one another"},
      {R"("board":[[0,1]],"connections":[[[0,1],[0,0]]])", "pile 0: a rope waits for its own end"},
      {R"("coinType":[[3],[0],[0]],"keyLock":[[[0,0],[1,0]]])",
       "pile 0: the key is on a coin of type Shutter"},
      {R"("coinType":[[0],[5],[0]],"tnt":[3],"keyLock":[[[0,0],[1,0]]])",
       "pile 1: the padlock is on a coin of type Tnt"},
      {R"("coinType":[[0],[1],[0]],"keyLock":[[[0,0],[1,0]]])",
       "pile 1: the padlock is on a hidden coin at the top"},
      {R"("coinType":[[3],[4],[0]],"connections":[[[0,0],[1,0]]])",
       "piles 0, 1: a rope ties a Shutter coin to a ShutterAlt coin"},
      {R"("coinType":[[3],[3],[0]],"connections":[[[0,0],[1,0]]])", ""},
      {R"("board":[[0,0]],"glassPanel":[[0,2,3,0]])",
       "pile 0: the glass panel at height 2 has no coin on it"},
      {R"("board":[[0,0,0]],"glassPanel":[[0,2,3,0]])", ""},
      // Glass that the padlock lies on holds down its own key.
      {R"("board":[[0,1],[2,3]],"glassPanel":[[0,1,3,0]],"keyLock":[[[0,0],[1,1]]])",
       "piles 0, 1: links block one another"},
      {R"("objectives":[0,0],"board":[[)" + fifteenBlue + "]]",
       "BlueLight: 15 coins, but 2 boxes of 15 take 30"},
      {R"("objectives":[0],"board":[[0,0,0,0,0]],"tunnel":[[)" + Repeat("0,", 9) + "0]]", ""},
      // A tunnel under an empty pile never feeds it; a full pile drops what its tunnel brings.
      {R"("objectives":[0],"board":[[],[1]],"tunnel":[[)" + fifteenBlue + "],[]]",
       "BlueLight: 0 coins, but 1 box of 15 takes 15"},
      {R"("objectives":[2],"board":[[)" + Repeat("0,", 29) + "1]],\"tunnel\":[[" + Repeat("2,", 14) + "2]]",
       "Red: 1 coin, but 1 box of 15 takes 15"},
  };
  for (const auto& [keys, objection] : cases) {
    const std::vector<std::string> deadEnds = DeadEnds(LevelWith(keys));
    if (objection.empty()) {
      EXPECT_THAT(deadEnds, IsEmpty()) << keys;
    } else {
      // Contains allows further objections for the same level, while a case that expects none must
      // have no dead end at all.
      EXPECT_THAT(deadEnds, testing::Contains(StartsWith(objection))) << keys;
    }
  }
}

TEST(LevelRules, WarnOfWhatIsOnlyUnusual) {
  // These come close to dead ends. A hidden coin carrying the key has another coin above it here;
  // a hidden coin at the top is a dead end for the padlock in the table above. In the rope and
  // chain cases the link is on the lower of two blue coins, so it lies inside their run.
  const Case cases[] = {
      {R"("board":[[0,2],[1],[2]],"coinType":[[1,0],[0],[0]],"keyLock":[[[0,0],[1,0]]])",
       "pile 0: the key is on a coin of type Hidden, so the key waits until that is uncovered"},
      {R"("coinType":[[0],[2],[0]],"keyLock":[[[0,0],[1,0]]])",
       "pile 1: the padlock is on a coin of type Ice, so the key waits until that is thawed"},
      {R"("board":[[0,0],[1],[2]],"connections":[[[0,0],[1,0]]])", "pile 0: a rope lies inside a run"},
      {R"("board":[[0,0],[1],[2]],"chains":[[[0,0],[1,0]]])", "pile 0: a chain's anchor lies inside a run"},
      {R"("objectives":[])", "BlueLight: 1 coin, but no box takes that colour"},
  };
  for (const auto& [keys, objection] : cases) {
    const std::vector<Objection> objections = CheckLevel(LevelWith(keys));
    // Both fields must match on the same objection; a warning and a matching text from two
    // different ones would not do.
    EXPECT_THAT(objections, testing::Contains(testing::AllOf(Field(&Objection::isDeadEnd, false),
                                                             Field(&Objection::text, StartsWith(objection)))))
        << keys;
    EXPECT_THAT(DeadEnds(LevelWith(keys)), IsEmpty()) << keys;
  }
}

using ShippedLevels = EngineTest;

TEST_F(ShippedLevels, AreNeitherDeadEndsNorUnusual) {
  const LevelFiles shipped;
  // The loop below takes 1 to Count() as the level numbers, so a wrong count stops the test here.
  ASSERT_EQ(shipped.Count(), LevelFiles::kLastNumber);
  for (int number = 1; number <= shipped.Count(); ++number) {
    const std::vector<Objection> objections = CheckLevel(shipped.Load(number).value());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_THAT(objections, IsEmpty()) << "level " << number << ": " << objections.front().text;
  }
}

}  // namespace
}  // namespace tuppence
