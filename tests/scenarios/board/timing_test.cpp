// Rules that only show while the board is still moving.

#include "engine/core/time.h"
#include "game/board/obstacles/tnt.h"
#include "scenarios/board/board_test.h"

namespace tuppence {
namespace {

using TimingTest = BoardTest;

// The coin is frozen, so every tap is refused and still counts towards the speed. The first tap
// alone changes nothing.
TEST_F(TimingTest, QuickTapsSpeedTheGameUpToALimitAndItEasesBack) {
  Play(SmallLevel("RB", {{0, "1R*"}}));
  game.Tap(0);
  EXPECT_EQ(Time::scale(), 1);
  for (int i = 0; i < 6; ++i) game.Tap(0);
  EXPECT_THAT(Time::scale(), testing::AllOf(testing::Gt(1.7f), testing::Le(1.8f)));
  game.Wait(6);
  EXPECT_NEAR(Time::scale(), 1, 0.01);
}

// The yellows take all four holders. With 10R on its way, the green has nowhere to go, 6R would
// make 16 in a box of 15, and 2R still fits, which gives 12R.
TEST_F(TimingTest, WithFullHoldersOnlyARunThatFitsTheBoxIsTakenDuringAFlight) {
  Play(SmallLevel("RB", {{0, "20Y"}, {1, "10R"}, {2, "1G"}, {15, "6R"}, {17, "2R"}}));
  Do("0");
  for (const int cell : {1, 2, 15, 17}) {
    game.Tap(cell);
    game.Wait(0.1);
  }
  game.Settle();
  EXPECT_EQ(Position(), "box 12R | 5Y 5Y 5Y 5Y | 2: 1G | 15: 6R");
}

// Two colours left means that red is done and green is next in line. The greens must still go to a
// holder, since the second box is the one that becomes the main box.
TEST_F(TimingTest, ALeavingMainBoxDoesNotLetTheThirdColourIntoTheSecond) {
  Play(SmallLevel("RBG", {{0, "15R"}, {1, "1Y 2G"}}));
  Do("DoubleHolder");
  game.Tap(0);
  game.WaitUntil([] { return board().boxes().colors().size() == 2; });
  Do("1");
  EXPECT_EQ(Position(), "box 0B | 2G - - - | 1: 1Y");
}

TEST_F(TimingTest, ASecondBoxThatFillsWhileTheMainOneLeavesStillCloses) {
  Play(SmallLevel("RB", {{0, "15R"}, {1, "15B"}}));
  Do("DoubleHolder");
  game.Tap(0);
  game.WaitUntil([] { return board().nextObjectiveLoading(); });
  Do("1");
  EXPECT_EQ(Position(), "won");
}

TEST_F(TimingTest, ABoxWaitsForItsLastCoinEvenWhenTheOtherBoxsRunHasLanded) {
  Play(SmallLevel("RBG", {{0, "15R"}, {1, "1Y 1B"}}));
  Do("DoubleHolder");
  game.Tap(0);
  game.Wait(0.1);
  game.Tap(1);
  // Counts runs in flight, not coins: fifteen reds and one blue make 2.
  ASSERT_EQ(board().coinsAreBeingSent(), 2);
  game.WaitUntil([] { return board().coinsAreBeingSent() == 1; });
  EXPECT_FALSE(board().nextObjectiveLoading());
}

TEST_F(TimingTest, APadlockOpensOnlyWhenItsKeyHasTurned) {
  Play(SmallLevel("RB", {{0, "1R"}, {1, "1G"}}).Key({1, 0}, {0, 0}));
  game.Tap(1);
  game.Wait(1.1);
  EXPECT_TRUE(board().boardCells[0]->topCoin()->isLocked);
  game.Wait(0.15);
  EXPECT_FALSE(board().boardCells[0]->topCoin()->isLocked);
}

// With the two reds gone, the lowest green drops from height 3 to 1, and the TNT has to follow it
// down.
TEST_F(TimingTest, ATntComesToRestOnItsLowestCoinAfterAPick) {
  Play(SmallLevel("RB", {{15, "1Y 2R 5G!"}}).Fuse(3));
  Do("CoinPicker 15@1");
  EXPECT_FLOAT_EQ(board().boardCells[15]->tnt->object().localPosition().z, PileDepth(1));
}

}  // namespace
}  // namespace tuppence
