/*
 * Plays random games at a pace that does not wait for the board, then checks that coins were
 * neither made nor lost. AnyLevel deals a level, PlayHastily runs Act on it again and again, and
 * Count compares the coins before and after. The seed decides levels and actions alike, because
 * both draw from the same generator. Shipped levels go through the same loop with more actions and
 * must end won.
 */
#include <array>
#include <random>

#include "game/board/obstacles/tunnel.h"
#include "game/levels/glass_shapes.h"
#include "game/levels/level_files.h"
#include "game/levels/level_reader.h"
#include "game/levels/level_writer.h"
#include "scenarios/board/board_test.h"

namespace tuppence {
namespace {

constexpr int kColorsInPlay = 3;
constexpr int kGamesPerSeed = 6;
constexpr int kShippedGamesPerSeed = 2;
constexpr int kActionsPerGame = 200;
constexpr int kActionsToWin = 2'000;

using Tally = std::array<int, kCoinColorCount>;

// Taps faster than the board settles, uses boosters, and pays to keep playing.
class RandomPlayTest : public BoardTest, public testing::WithParamInterface<int> {
 protected:
  // Gives 0 to end - 1, so end must be at least 1.
  int Below(int end) { return std::uniform_int_distribution(0, end - 1)(random_); }
  CoinColor AnyColor() { return static_cast<CoinColor>(Below(kColorsInPlay)); }

  CoinRef AnyCoin(const LevelData& level) {
    const int cell = Below(kCellCount);
    return {cell, Below(static_cast<int>(level.piles[cell].coins.size()))};
  }

  // Deals one to three runs of one to four coins, so a pile is never empty and AnyCoin has
  // something to choose from. Colour, type and shutter are drawn once for a run and shared by its
  // coins.
  PileData AnyPile() {
    PileData pile;
    for (int run = Below(3); run >= 0; --run) {
      const auto type = Below(3) == 0 ? static_cast<CoinType>(Below(kCoinTypeCount)) : CoinType::Normal;
      pile.coins.insert(pile.coins.end(), 1 + Below(4), {AnyColor(), type, Below(30) == 0});
    }
    // The size is checked before a run is added, so a tunnel can reach 5 + 3 = 8 coins.
    while (Below(4) == 0 && pile.tunnel.size() < 6)
      pile.tunnel.insert(pile.tunnel.end(), 1 + Below(3), AnyColor());
    return pile;
  }

  // One that no designer would make: obstacles begin and end in the middle of runs, and links join any coins.
  LevelData AnyLevel() {
    // The piles must be dealt before the links, since AnyCoin draws from the piles that are
    // already there.
    LevelData level;
    for (int i = 0; i < 6; ++i) level.objectives.push_back(AnyColor());
    for (int i = 0; i < kCellCount; ++i) level.piles.push_back(AnyPile());
    for (int i = 0; i < 2 * kCellCount; ++i) level.tnt.push_back(1 + Below(20));
    for (int i = Below(12); i > 0; --i) level.connections.push_back({AnyCoin(level), AnyCoin(level)});
    for (int i = Below(3); i > 0; --i) level.keyLocks.push_back({AnyCoin(level), AnyCoin(level)});
    for (int i = Below(3); i > 0; --i)
      level.chains.push_back({AnyCoin(level), AnyCoin(level), AnyCoin(level)});
    for (int i = Below(4); i > 0; --i)
      level.glassPanels.push_back({Below(kCellCount), Below(6), Below(kGlassShapeCount), 0});
    try {
      // The result is not kept: writing and reading the level only serves to find out whether the
      // reader accepts it. If it throws, a whole new level is dealt from where the generator now
      // stands.
      ReadLevel(WriteLevel(level));
      return level;
    } catch (const LevelError&) {
      return AnyLevel();
    }
  }

  void Act() {
    const char* control = board().outcome() == Board::Outcome::Lost ? "KeepPlaying"
                          : Below(12) == 0 ? std::array{"ExtraBuffer", "DoubleHolder", "CoinPicker"}[Below(3)]
                                           : nullptr;
    // A control that was chosen but cannot be pressed uses up the action: no coin is pressed in
    // its stead and only the frames below run.
    if (control && CanPress(control)) {
      game.Click(control);
    } else if (const Coins coins = board().CoinsOnBoard(); !coins.empty() && !control) {
      PressCoin(*coins[Below(static_cast<int>(coins.size()))]);
    }
    game.RunFrames(Below(25));
  }

  // Every coin still in play, and a box's worth for each box that has gone.
  static Tally Count(const LevelData& level) {
    // A closed box takes its coins away, so its capacity is added back through its objective. With
    // objectives R, R, G and colours R, G left, red gets 30 - 15 = 15 for the box that went. Coins
    // in a box still open are counted as coins.
    Tally tally{};
    for (const CoinColor color : level.objectives) tally[static_cast<int>(color)] += kBoxCapacity;
    for (const CoinColor color : board().boxes().colors()) tally[static_cast<int>(color)] -= kBoxCapacity;
    for (const Cell* cell : board().object().GetAllInChildren<Cell>()) {
      if (cell == board().bufferBoard->trashCan.get()) continue;  // its coins are listed in their piles too
      for (const Handle<Coin> coin : cell->coins) ++tally[static_cast<int>(coin->color)];
      if (!cell->tunnel) continue;
      for (const CoinColor color : cell->tunnel->tunnelCoins()) ++tally[static_cast<int>(color)];
    }
    return tally;
  }

  // The assertions only leave this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // as well. The board settles before the second count, so that both counts see it at rest.
  void PlayHastily(const LevelData& level, int actions) {
    Play(level);
    const Tally dealt = Count(level);
    for (int i = 0; i < actions && board().outcome() != Board::Outcome::Won; ++i) Act();
    game.Settle();
    ASSERT_EQ(Count(level), dealt);
    ASSERT_FALSE(board().boxes().isAnyFull()) << "a full box stayed open";
    ASSERT_EQ(game.errorCount(), 0);
  }

 private:
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlayTest, NoCoinIsMadeOrLost) {
  for (int games = 0; games < kGamesPerSeed; ++games) {
    const LevelData level = AnyLevel();
    SCOPED_TRACE(WriteLevel(level));
    ASSERT_NO_FATAL_FAILURE(PlayHastily(level, kActionsPerGame));
  }
}

TEST_P(RandomPlayTest, AShippedLevelIsWonInTheEnd) {
  const LevelFiles shipped;
  for (int games = 0; games < kShippedGamesPerSeed; ++games) {
    const int id = 1 + Below(LevelFiles::kLastNumber);
    SCOPED_TRACE(id);
    ASSERT_NO_FATAL_FAILURE(PlayHastily(shipped.Load(id).value(), kActionsToWin));
    EXPECT_EQ(Position(), "won");
  }
}

// The end is excluded: seeds 0 to 7 give 48 random games and 16 shipped ones.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, 8));

}  // namespace
}  // namespace tuppence
