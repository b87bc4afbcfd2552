/*
 * Checks the exact JSON that WriteLevel makes of a LevelData: what stands for empty parts, and how
 * panels and links are ordered.
 */
#include "game/levels/level_writer.h"

#include <gmock/gmock.h>

namespace tuppence {
namespace {

constexpr CoinData kRed{CoinColor::Red};

TEST(LevelWriter, WritesEveryKeyAndDropsWhatStandsOnAnEmptyPile) {
  // The second pile has no coins, so its three entries read [-1], and both its tunnel and the
  // panel on cell 1 are left out.
  const LevelData level{.objectives = {CoinColor::Red},
                        .piles = {{{{CoinColor::BlueLight}, kRed}}, {.tunnel = {CoinColor::Red}}},
                        .glassPanels = {{.cell = 1}},
                        .levelId = 4};
  EXPECT_EQ(WriteLevel(level),
            R"({"hard":0,"objectives":[2],"board":[[0,2],[-1]],"coinType":[[0,0],[-1]],"tunnel":[[],[-1]],)"
            R"("hammer":[[],[]],"glassPanel":[[]],"connections":[],"chains":[],"keyLock":[],"tnt":[]})");
}

TEST(LevelWriter, WritesPanelsAndLinksInBoardOrder) {
  const LevelData level{.piles = std::vector<PileData>(3, {{kRed, kRed}}),
                        .glassPanels = {{2, 1, 0, 3}, {0, 2, 3, 1}, {0, 1, 4, 0}},
                        .connections = {{{1, 0}, {2, 0}}, {{2, 1}, {0, 1}}},
                        .chains = {{{2, 0}, {1, 1}, {0, 0}}, {{1, 0}, {0, 1}}},
                        .keyLocks = {{{1, 0}, {1, 1}}, {{2, 1}, {0, 0}}}};
  // A pile with coins writes [] ahead of its panels, hence six entries: 1 + 2, then 1, then 1 + 1.
  // A connection sorts its ends; a chain keeps its first coin and sorts the rest; a key-lock pair
  // stays as given, but the pairs are ordered by their second ends.
  EXPECT_THAT(WriteLevel(level),
              testing::HasSubstr(R"("glassPanel":[[],[0,2,3,1],[0,1,4,0],[],[],[2,1,0,3]],)"
                                 R"("connections":[[[0,1],[2,1]],[[1,0],[2,0]]],)"
                                 R"("chains":[[[1,0],[0,1]],[[2,0],[0,0],[1,1]]],)"
                                 R"("keyLock":[[[2,1],[0,0]],[[1,0],[1,1]]])"));
}

}  // namespace
}  // namespace tuppence
