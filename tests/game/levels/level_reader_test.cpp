/*
 * Checks how ReadLevel turns JSON text into level data or refuses it with a LevelError. Malformed
 * data is refused at either strictness, while levels that are well formed but unfinished pass as
 * drafts. Cases patch a small base level, so that a refusal comes from the keys under test. The
 * last test covers how runs of hammered coins are found across piles.
 */
#include "game/levels/level_reader.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>

#include "game/levels/board_geometry.h"
#include "game/levels/hammer_runs.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A level of two small piles, with the given keys added or replaced; null removes a key.
std::string LevelWith(const std::string& keys) {
  auto level = nlohmann::json::parse(R"({"objectives":[2,0],"board":[[0,2,2],[2,0]]})");
  // A merge patch replaces an array whole and does not merge its elements. The text holds just the
  // members; the braces are added here.
  level.merge_patch(nlohmann::json::parse('{' + keys + '}'));
  return level.dump();
}

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

std::string RefusalOf(const std::string& text, Strictness strictness = Strictness::Playable) {
  try {
    ReadLevel(text, strictness);
  } catch (const LevelError& error) {
    return error.what();
  }
  return "accepted";
}

struct Refusal {
  std::string keys;
  std::string message;
};

TEST(LevelReader, RefusesMalformedLevelsNamingKeyAndPlace) {
  // Row counts follow different rules: "coinType" and "tunnel" need as many rows as the board,
  // here two, while "hammer" with two rows is refused. 4294967298 is 2^32 + 2, which would turn
  // into the valid colour 2 if it were cut to 32 bits. Two coins of type 5 need two fuses, so one
  // is refused.
  const Refusal refusals[] = {
      {R"("board":null)", R"("board": the key is missing)"},
      {R"("objectives":null)", R"("objectives": the key is missing)"},
      {R"("board":"x")", R"("board": expected an array)"},
      {R"("board":[[0],3])", R"("board"[1]: expected an array)"},
      {R"("board":[[0,"1"]])", R"("board"[0][1]: expected an integer)"},
      {R"("board":[[0.5]])", R"("board"[0][0]: expected an integer)"},
      {R"("board":[[4294967298]])", R"("board"[0][0]: 4294967298 is too large)"},
      {R"("board":[[0],[1,11]])", R"("board"[1][1]: colour 11)"},
      {R"("board":[)" + Repeat("[0],", 18) + "[0]]", R"("board": 19 rows)"},
      {R"("objectives":[0,-1])", R"("objectives"[1]: colour -1)"},
      {R"("coinType":[[0]])", R"("coinType": 1 rows)"},
      {R"("coinType":[[],[0,6]])", R"("coinType"[1][1]: coin type 6)"},
      {R"("tunnel":[[]])", R"("tunnel": 1 rows)"},
      {R"("tunnel":[[],[3,-1]])", R"("tunnel"[1][1]: colour -1)"},
      {R"("hammer":[[0],[]])", R"("hammer": 2 rows)"},
      {R"("coinType":[[5],[5]],"tnt":[3])", R"("tnt": 1 fuses for 2)"},
      {R"("connections":[[[0,2],[1,2]]])", R"("connections"[0][1]: cell 1 has no coin)"},
      {R"("connections":[[[0,2]]])", R"("connections"[0]: expected two coins)"},
      {R"("keyLock":[[[18,0],[1,0]]])", R"("keyLock"[0][0][0]: cell 18)"},
      {R"("chains":[[]])", R"("chains"[0]: a chain needs an anchor)"},
      {R"("chains":[[[0,0],[1]]])", R"("chains"[0][1]: expected [cell, position])"},
      {R"("glassPanel":[[],[0,1,3]])", R"("glassPanel"[1]: expected)"},
      {R"("glassPanel":[[0,-1,3,0]])", R"("glassPanel"[0][1]: height -1)"},
      {R"("glassPanel":[[0,1,46,0]])", R"("glassPanel"[0][2]: shape 46)"},
      {R"("glassPanel":[[0,1,3,4]])", R"("glassPanel"[0][3]: material 4)"},
      {R"("levelId":"7")", R"("levelId": expected an integer)"},
  };
  for (const auto& [keys, message] : refusals) {
    // The messages in the table are beginnings, so the rest of the wording can change without
    // breaking the test; the key and place in front cannot.
    EXPECT_THAT(RefusalOf(LevelWith(keys)), StartsWith(message));
    EXPECT_THAT(RefusalOf(LevelWith(keys), Strictness::Draft), StartsWith(message));
  }
}

TEST(LevelReader, AcceptsUnfinishedLevelsOnlyAsDrafts) {
  // Each case has valid keys, rows and values and breaks a rule about the level as a whole. In the
  // hammer case five coins of different colours make five runs, and the 17 empty rows bring
  // "hammer" to 18.
  const Refusal refusals[] = {
      {R"("objectives":[])", R"("objectives": the level has no objectives)"},
      {R"("glassPanel":[[1,1,15,0]])", R"("glassPanel"[0]: shape 15 on cell 1 leaves the board)"},
      {R"("coinType":[[5,0,5],[]],"tnt":[3,3])", R"("coinType"[0]: a pile holds at most one TNT run)"},
      {R"("board":[[0,1,2,3,4]],"hammer":[[0,1,2,3,4])" + Repeat(",[]", 17) + "]",
       R"("hammer": 5 hammer runs)"},
      {R"("chains":[[[0,2],[1,1]],[[1,1],[0,2]]])",
       R"("chains": the chains of piles 0, 1 hold one another in a loop)"},
  };
  for (const auto& [keys, message] : refusals) {
    EXPECT_THAT(RefusalOf(LevelWith(keys)), StartsWith(message));
    EXPECT_EQ(RefusalOf(LevelWith(keys), Strictness::Draft), "accepted");
  }
}

TEST(LevelReader, SurvivesHostileText) {
  // 200,000 nested arrays would exhaust the stack if they were read or freed by recursion.
  const std::string deep = Repeat("[", 200'000) + Repeat("]", 200'000);
  for (const std::string& text :
       {std::string(), std::string("{\"board\":"), std::string("\xff\xfe"), std::string("7"), deep,
        std::string(R"({"board":[[1e999]]})"), R"({"objectives":[1],"board":)" + deep + "}"}) {
    // Cuts the message to 40 characters, since the nested text is 400,000 long.
    EXPECT_THROW(ReadLevel(text), LevelError) << text.substr(0, 40);
  }
  // The same depth does no harm under a key that the reader does not use.
  EXPECT_NO_THROW(ReadLevel(R"({"objectives":[1],"board":[],"note":)" + deep + "}"));
}

TEST(LevelReader, ReadsWhatIsOddButAllowed) {
  const LevelData level = ReadLevel(nlohmann::json::parse(LevelWith(
      R"("hard":2,"objectives":[4],"levelId":9,"tnt":[0,7],"board":[[5,-1,5,6],[-1],[)" + Repeat("1,", 34) +
      R"(1]],"coinType":[[-1,1,3],[-1],[5]],"tunnel":[[-1,3],[2,2],[],[4]],"chains":[[[0,2]]],)"
      R"("glassPanel":[[],[2,2,3,1],[]],"hammer":[[1,9],[0])" +
      Repeat(",[]", 16) + "]")));
  // 2 is neither an error nor true.
  EXPECT_FALSE(level.hard);
  EXPECT_EQ(level.levelId, 9);
  // There is a pile for each cell, though the board names three rows.
  ASSERT_EQ(level.piles.size(), kCellCount);
  // The -1 on the board is dropped together with its type. Hammer index 1 counts the coins that
  // remain, so it marks the Shutter coin, and index 9 has no coin to mark. The last coin is past
  // the end of its "coinType" row and gets the default type.
  EXPECT_THAT(level.piles[0].coins,
              ElementsAre(CoinData{CoinColor::Orange}, CoinData{CoinColor::Orange, CoinType::Shutter, true},
                          CoinData{CoinColor::Pink}));
  // A tunnel row that begins with -1 is empty, and the 3 after it is ignored. A -1 further along a
  // row is refused.
  EXPECT_THAT(level.piles[0].tunnel, IsEmpty());
  EXPECT_THAT(level.piles[1].tunnel, ElementsAre(CoinColor::Red, CoinColor::Red));
  // The row holds 34 + 1 = 35 coins and is cut to the capacity.
  EXPECT_EQ(level.piles[2].coins.size(), kCellCapacity);
  // The fourth tunnel row has no board row beside it and leaves no trace.
  EXPECT_EQ(level.piles[3], PileData{});
  // There is one TNT coin, so the spare fuse, 7, is dropped.
  EXPECT_THAT(level.tnt, ElementsAre(0));
  EXPECT_THAT(level.glassPanels, ElementsAre(PanelData{2, 2, 3, 1}));
}

TEST(HammerRuns, CarryOverToTheNextPileThatHasHammers) {
  constexpr CoinData kPlain{CoinColor::Red};
  constexpr CoinData kRed{CoinColor::Red, CoinType::Normal, true};
  constexpr CoinData kBlue{CoinColor::BlueLight, CoinType::Normal, true};
  const std::vector<PileData> piles{{{kRed, kRed, kBlue}}, {{kPlain}}, {{kRed, kPlain, kRed}}, {{kBlue}}};
  // Piles are walked in order, each from its last coin to its first. Pile 0 starts a blue run at
  // coin 2 and a red one at coin 1. Pile 1 has no hammers and is passed over, so the red run goes
  // on into coin 2 of pile 2. The plain coin there ends it, and coin 0 starts a new one.
  EXPECT_THAT(HammerRunStarts(piles),
              ElementsAre(CoinRef{0, 2}, CoinRef{0, 1}, CoinRef{2, 0}, CoinRef{3, 0}));
}

}  // namespace
}  // namespace tuppence
