/*
 * Plays a small hand-made level and checks how the driver reports each part of the board, from box
 * and holders to locks, fuse and tunnel. It then raises the neighbours of a low pile until the
 * driver can no longer find a spot to tap on it.
 */
#include "game/board/tutorial/tutorial_progress.h"
#include "game/levels/board_geometry.h"
#include "support/scenario_test.h"

namespace tuppence {
namespace {

using nlohmann::json;
using DriverBoardTest = ScenarioTest;

TEST_F(DriverBoardTest, DescribesTheBoardAndTapsAPileAmongTallerOnes) {
  constexpr CoinColor kBoxColor{2}, kOtherColor{4};
  LevelData level{.objectives = {kBoxColor, kOtherColor}, .piles = std::vector<PileData>(kCellCount)};
  for (PileData& pile : level.piles) pile.coins.assign(5, {kOtherColor});
  level.piles[0] = {.coins = {{kOtherColor, CoinType::Tnt}}, .tunnel = {kBoxColor}};
  level.piles[1] = {};
  level.piles[7].coins = {{kOtherColor}, {kBoxColor}};
  level.tnt = {9};
  level.keyLocks = {{{3, 0}, {4, 2}}};
  TutorialProgress::SetFtueDone(true);
  game.PlayLevel(level);
  game.Settle();

  // Pile 1 is empty, so its tap changes nothing. The first tap on 7 sends its top coin, colour 2,
  // to the box, and the second sends colour 4 to a holder. Two real moves take the fuse from 9 to
  // 7.
  TapAndSettle({1, 7, 7});

  const json board = game.State()["board"];
  EXPECT_EQ(board["outcome"], "playing");
  EXPECT_EQ(board["box"], 1);
  EXPECT_EQ(board["holders"][0], json::parse(R"({"coins": [4], "blocked": false})"));
  EXPECT_EQ(board["cells"][0], json::parse(R"({"coins": [4], "types": [5], "closed": [], "locked": [],
                                               "glass": [], "fuse": 7, "tunnel": [2]})"));
  EXPECT_EQ(board["cells"][4]["locked"], json::array({2}));
  EXPECT_EQ(board["cells"][7]["coins"], json::array());
  EXPECT_THAT(game.recording.sounds, testing::Not(testing::IsEmpty()));

  // Among full piles, the single coin on pile 7 shows no part that a tap could hit.
  for (PileData& pile : level.piles) pile.coins.resize(kCellCapacity, {kOtherColor});
  level.piles[7].coins = {{kBoxColor}};
  game.PlayLevel(level);
  game.Settle();
  EXPECT_THROW(game.Tap(7), std::runtime_error) << "the pile is wholly covered";
}

}  // namespace
}  // namespace tuppence
