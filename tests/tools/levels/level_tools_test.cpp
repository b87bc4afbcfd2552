/*
 * Tries the level tools on tiny levels: the rules of Position, the solver, the flaw finder and the
 * generator. LevelOf builds a level from strings, and ResultOf plays a line of taps, each given as
 * a cell number, and names the outcome. Fifteen coins, or three runs, fill a box, and the boxes
 * come one after another, so coins of a later colour wait in the holders.
 */
#include <gmock/gmock.h>

#include <functional>

#include "game/levels/level_writer.h"
#include "levels/campaign.h"
#include "levels/flaws.h"
#include "levels/generator.h"
#include "levels/solver.h"

namespace tuppence::level_tools {
namespace {

// Piles from cell 0 on, bottom first. A digit is five coins of that colour; a following # freezes them, |
// shuts them, ? hides them, ! puts TNT on them and H a hammer. The boxes are colours 0, 1 and 2.
LevelData LevelOf(const std::vector<std::string>& piles) {
  const std::map<char, CoinType> types{
      {'#', CoinType::Ice}, {'|', CoinType::Shutter}, {'?', CoinType::Hidden}, {'!', CoinType::Tnt}};
  LevelData level{.objectives = {CoinColor{0}, CoinColor{1}, CoinColor{2}}};
  level.piles.resize(kCellCount);
  for (std::size_t cell = 0; cell < piles.size(); ++cell) {
    std::vector<CoinData>& coins = level.piles[cell].coins;
    for (const char sign : piles[cell]) {
      if (types.contains(sign)) {
        // A sign changes the run just added, so it must follow a digit; on an empty pile there
        // would be no five coins to take.
        for (CoinData& coin : std::span(coins).last(kRunLength)) coin.type = types.at(sign);
      } else if (sign == 'H') {
        // Only the top coin of the run carries the hammer, unlike the types, which cover all five.
        coins.back().hasHammer = true;
      } else {
        coins.insert(coins.end(), kRunLength, {CoinColor{sign - '0'}});
      }
    }
  }
  return level;
}

std::string ResultOf(const LevelData& level, const Line& line) {
  // Play gives no position when a tap of the line is not allowed.
  const std::optional<Position> end = Play(Position(level), line);
  if (!end) return "refused";
  return end->outcome() == Outcome::Won ? "won" : end->outcome() == Outcome::Lost ? "lost" : "open";
}

TEST(Position, PullsHoldersIntoTheNewBoxAndLosesWhenTheyOverflow) {
  const LevelData level = LevelOf({"01", "01", "01", "2", "2", "2"});
  // The ones and a run of twos wait, 20 coins in all. The zeros then close the first box, the next
  // takes the waiting ones and closes too, and the last takes the twos.
  EXPECT_EQ(ResultOf(level, {0, 1, 2, 3, 0, 1, 2, 4, 5}), "won");
  // The fifth run makes 25 waiting coins, more than the holders take.
  EXPECT_EQ(ResultOf(level, {0, 1, 2, 3, 4}), "lost");
  const LevelData cased = LevelOf({"01", "01", "01", "2", "2", "2H"});
  // While the hammer is still on its pile there is less room, and 20 coins are too many. Taking
  // the hammer's own run as the fourth makes them fit.
  EXPECT_EQ(ResultOf(cased, {0, 1, 2, 3}), "lost");
  EXPECT_EQ(ResultOf(cased, {0, 1, 2, 5}), "open");
}

TEST(Position, CountsMovesForIceShuttersAndTnt) {
  LevelData level = LevelOf({"0", "0", "0", "1#", "1|", "21!", "2", "2"});
  level.tnt = {4};
  EXPECT_EQ(ResultOf(level, {0, 1, 3}), "refused");
  EXPECT_EQ(ResultOf(level, {0, 1, 4}), "refused");
  // The ice has thawed after three moves, but the fourth leaves the TNT in place and its count of
  // 4 runs out. Tapping cell 5 as the fourth move removes it in time.
  EXPECT_EQ(ResultOf(level, {0, 1, 2, 3}), "lost");
  EXPECT_EQ(ResultOf(level, {0, 1, 2, 5, 3, 4, 5, 6, 7}), "won");
  // The only pile left is still frozen, and with no other tap to thaw it the game is lost.
  EXPECT_EQ(ResultOf(LevelOf({"0", "0#"}), {0}), "lost");
}

TEST(Position, SendsARopePartnerAfterTheFirstCoinOfTheTappedRun) {
  LevelData level = LevelOf({"00", "0", "01"});
  // Each end is a cell and a height counted from 0 at the bottom. The partner in cell 2 lies under
  // the ones, so cell 1 cannot be tapped until they are gone.
  level.connections = {{{1, 4}, {2, 4}}};
  EXPECT_EQ(ResultOf(level, {1}), "refused");
  const Position end = Play(Position(level), {0, 2, 1}).value();
  EXPECT_EQ(end.boxesClosed(), 1);
  // The box holds 10 coins from cell 0. The first coin of cell 1 makes 11, and four from its
  // partner's run fill the box, which leaves 4 and 1.
  EXPECT_EQ(end.CoinsOf(1).size(), 4);
  EXPECT_EQ(end.CoinsOf(2).size(), 1);
}

TEST(Position, HoldsCoinsUnderGlassAndPadlocks) {
  LevelData level = LevelOf({"10", "10", "0", "1"});
  level.glassPanels = {{.cell = 0, .height = 5, .shape = 3}};
  level.keyLocks = {{{0, 4}, {3, 4}}};
  // The panel also lies under the zeros of cell 1, so cell 0 opens only when both are gone. That
  // frees the key at its height 4, which opens cell 3.
  EXPECT_EQ(ResultOf(level, {0, 0}), "refused");
  EXPECT_EQ(ResultOf(level, {0, 1, 3}), "refused");
  EXPECT_EQ(ResultOf(level, {0, 1, 0, 3}), "open");
}

TEST(Solver, GivesUpOnALevelThatCannotBeWon) {
  // With one pile there is no choice of taps, and 25 coins of later colours come before the zeros.
  EXPECT_EQ(Solve(Position(LevelOf({"021212"}))), std::nullopt);
}

TEST(Flaws, AreFound) {
  const std::vector<std::string> piles{"210", "20#", "1?0", "12"};
  // The level must start without flaws, or a flaw found below might not come from the change made
  // to it.
  ASSERT_THAT(FindFlaws(LevelOf(piles)), testing::IsEmpty());
  // Runs end at heights 4, 9 and 14. So coin 13 is one below the top, and a key at 4 under its own
  // padlock at 9 can never be reached. Other flaws may appear beside the expected one.
  const std::pair<std::function<void(LevelData&)>, std::string> cases[] = {
      {[](LevelData& level) { level.piles[3].coins.pop_back(); }, "Red: 14 coins"},
      {[](LevelData& level) { level.piles[5] = LevelOf({"0101"}).piles[0]; }, "too tall"},
      {[](LevelData& level) { level.piles[2] = LevelOf({"0101"}).piles[0]; }, "too tall"},
      {[](LevelData& level) { level.piles[1].coins[5].type = CoinType::Normal; }, "part of a run"},
      {[](LevelData& level) { level.piles[0].coins[13].hasHammer = true; }, "not on the top coin"},
      {[](LevelData& level) {
         level.keyLocks = {{{0, 4}, {1, 9}}};
       },
       "several obstacles"},
      {[](LevelData& level) {
         level.keyLocks = {{{0, 4}, {0, 9}}};
       },
       "keys and padlocks block one another"},
      {[](LevelData& level) {
         level.connections = {{{0, 9}, {1, 4}}};
       },
       "jam"},
      {[](LevelData& level) {
         level.glassPanels = {{1, 5, 3}};
       },
       "directly under a panel"},
      {[](LevelData& level) {
         level.glassPanels = {{1, 10, 3}};
       },
       "has no coin on it"},
      {[](LevelData& level) {
         level.glassPanels = {{2, 5, 3}};
       },
       "wraps"},
      {[](LevelData& level) { level.piles[3].tunnel.assign(5, CoinColor{1}); }, "can grow"},
  };
  for (const auto& [spoil, flaw] : cases) {
    LevelData level = LevelOf(piles);
    spoil(level);
    EXPECT_THAT(FindFlaws(level), testing::Contains(testing::HasSubstr(flaw)));
  }
}

TEST(Generator, MakesAShippedLevelAgainFromItsRecipe) {
  const auto recipes = ReadRecipes(Campaign::ReadText("tools/levels/recipes.txt"));
  // The text must match exactly, so a change to the generator's random draws or to the writer's
  // format shows up here.
  EXPECT_EQ(WriteLevel(Generate(recipes.at(29)).value()), Campaign::ReadText(Campaign::PathOf(29)));
}

}  // namespace
}  // namespace tuppence::level_tools
