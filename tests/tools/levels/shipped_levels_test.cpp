/*
 * Holds all the shipped levels to the rules of the campaign: format, winning lines, the pace of
 * new obstacles, room for hints, variety, difficulty and playing order. The tests read the same
 * levels, loaded once by Levels, and walk them in order of their number. ObstaclesOf and HeightsOf
 * reduce a level to what several of the tests compare. An obstacle's value is also a level number,
 * so the two can be compared directly.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "game/levels/board_geometry.h"
#include "game/levels/level_writer.h"
#include "levels/campaign.h"
#include "levels/flaws.h"
#include "levels/players.h"

namespace tuppence::level_tools {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// An obstacle is known by the level that introduces it.
enum Obstacle {
  Hidden = 5,
  Rope = 15,
  Glass = 25,
  Ice = 35,
  Tunnel = 45,
  Shutter = 55,
  Hammer = 68,
  Key = 80,
  Chain = 101,
  Tnt = 126
};
const std::set<int> kIntroductions{Hidden, Rope, Glass, Ice, Tunnel, Shutter, Hammer, Key, Chain, Tnt};

// Loaded on first use and then shared, so the references that tests keep into it stay valid. The
// map sorts by number, which the test of pauses between obstacles needs.
const std::map<int, LevelData>& Levels() {
  static const auto levels = [] {
    std::map<int, LevelData> loaded;
    for (int id = 1; id <= Campaign::kLevelCount; ++id) loaded[id] = Campaign::Load(id);
    return loaded;
  }();
  return levels;
}

std::set<int> ObstaclesOf(const LevelData& level) {
  std::set<int> found;
  for (const PileData& pile : level.piles) {
    if (!pile.tunnel.empty()) found.insert(Tunnel);
    for (const CoinData& coin : pile.coins) {
      if (coin.type == CoinType::Hidden) found.insert(Hidden);
      if (coin.type == CoinType::Ice) found.insert(Ice);
      if (coin.type == CoinType::Shutter || coin.type == CoinType::ShutterAlt) found.insert(Shutter);
      if (coin.hasHammer) found.insert(Hammer);
    }
  }
  if (!level.connections.empty()) found.insert(Rope);
  if (!level.glassPanels.empty()) found.insert(Glass);
  if (!level.keyLocks.empty()) found.insert(Key);
  if (!level.chains.empty()) found.insert(Chain);
  if (!level.tnt.empty()) found.insert(Tnt);
  return found;
}

// One height for each cell, in cell order, with 0 for an empty one. Coins still in a tunnel are
// not counted.
std::vector<std::size_t> HeightsOf(const LevelData& level) {
  std::vector<std::size_t> heights;
  for (const PileData& pile : level.piles) heights.push_back(pile.coins.size());
  return heights;
}

TEST(ShippedLevels, AreFairAndInTheEditorsFormat) {
  for (const auto& [id, level] : Levels()) {
    EXPECT_THAT(FindFlaws(level), IsEmpty()) << "level " << id;
    EXPECT_EQ(WriteLevel(level), Campaign::ReadText(Campaign::PathOf(id))) << "level " << id;
  }
}

TEST(ShippedLevels, AreWonByTheirLines) {
  const std::map<int, Line> lines = Campaign::LoadLines();
  for (const auto& [id, level] : Levels()) {
    const Line& line = lines.at(id);
    const Line forced = Campaign::ForcedTaps(id);
    // The forced taps must be the start of the line. Mismatch reaches their end only if all of
    // them agree, and stops early if the line is shorter.
    EXPECT_EQ(std::ranges::mismatch(forced, line).in1, forced.end()) << "level " << id;
    const std::optional<Position> end = Play(Position(level), line);
    EXPECT_TRUE(end && end->outcome() == Outcome::Won) << "level " << id;
  }
}

TEST(ShippedLevels, IntroduceEachObstacleAtItsLevelAndKeepUsingIt) {
  constexpr int kLongestPause = 10;
  std::map<int, int> lastSeen;
  for (const auto& [id, level] : Levels()) {
    SCOPED_TRACE(id);
    for (const int obstacle : ObstaclesOf(level)) {
      EXPECT_GE(id, obstacle);
      lastSeen[obstacle] = id;
    }
    // An obstacle is checked only once it has been seen. Ice last seen in level 40, for example,
    // must be back by level 50.
    for (const auto& [obstacle, seen] : lastSeen) EXPECT_LE(id - seen, kLongestPause) << obstacle;
    if (kIntroductions.contains(id)) {
      // An introduction has its own obstacle and no other, which also makes sure that the obstacle
      // enters lastSeen there.
      EXPECT_THAT(ObstaclesOf(level), testing::ElementsAre(id));
    }
  }
}

// A tunnel that feeds a full pile drops the coin that does not fit. Each batch comes after at least one coin
// has left, so a pile is never higher than its coins, plus the batches so far, less one coin for each batch.
TEST(ShippedLevels, NeverFeedATunnelIntoAFullPile) {
  for (const auto& [id, level] : Levels()) {
    for (int cell = 0; cell < kCellCount; ++cell) {
      const PileData& pile = level.piles[cell];
      // The count is signed, so an empty pile can go to -1 for the first batch without wrapping
      // round.
      auto highest = std::ssize(pile.coins);
      for (std::size_t i = 0; i < pile.tunnel.size(); ++i) {
        // A change of colour starts a new batch. A pile of 10 with five red and then five blue in
        // its tunnel goes to 9, 14, 13 and 18.
        if (i == 0 || pile.tunnel[i] != pile.tunnel[i - 1]) --highest;
        EXPECT_LE(++highest, kCellCapacity) << "level " << id << ", cell " << cell;
      }
    }
  }
}

TEST(ShippedLevels, LeaveRoomForTheHints) {
  constexpr int kFirstCellUnderHint = 13;
  std::set<int> hinted = kIntroductions;
  // Levels 1 and 11 introduce no obstacle but must leave the same room.
  hinted.insert({1, 11});
  for (const int id : hinted) {
    const auto heights = HeightsOf(Levels().at(id));
    EXPECT_THAT(std::vector(heights.begin() + kFirstCellUnderHint, heights.end()), testing::Each(0)) << id;
  }
  const LevelData& nextBoxLesson = Levels().at(11);
  const auto heights = HeightsOf(nextBoxLesson);
  // Level 11 also needs these exact heights in cells 2, 3, 4 and 7, and red as its second box, so
  // a new layout for it has to keep them.
  EXPECT_THAT((std::vector{heights[2], heights[3], heights[4], heights[7]}),
              testing::ElementsAre(0, 15, 20, 20));
  EXPECT_EQ(nextBoxLesson.objectives[1], CoinColor::Red);
}

TEST(ShippedLevels, AllLookDifferent) {
  // Colours are not part of a look: two levels with equal heights and the same kinds of obstacles
  // count as alike.
  std::set<std::pair<std::vector<std::size_t>, std::set<int>>> looks;
  for (const auto& [id, level] : Levels()) {
    EXPECT_TRUE(looks.emplace(HeightsOf(level), ObstaclesOf(level)).second) << "level " << id;
  }
}

TEST(ShippedLevels, FollowTheDifficultyCurve) {
  constexpr int kGames = 600;
  for (const auto& [id, level] : Levels()) {
    SCOPED_TRACE(id);
    // The forced taps are played first, so the rate measures only the part where the player has a
    // choice.
    const Position start = Play(Position(level), Campaign::ForcedTaps(id)).value();
    // The dice start from the level's number, so a level that has not changed gets the same result
    // on each run.
    const Record record = Measure(start, SimplePlayer, kGames, Dice(id));
    EXPECT_EQ(record.stuckGames, 0);
    // The bands are a little wider than our aims, for the error of the sample.
    if (id <= 10 || kIntroductions.contains(id)) {
      // The order of the branches matters. An introduction must be easy even straight after a hard
      // level, and since levels up to 10 end here, the look at the level before always finds one.
      EXPECT_FALSE(level.hard);
      EXPECT_GE(record.winRate, 0.9);
    } else if (Levels().at(id - 1).hard) {
      EXPECT_GE(record.winRate, 0.55);
    } else if (level.hard) {
      // Of 600 games, 18 to 102 may be won.
      EXPECT_THAT(record.winRate, AllOf(Ge(0.03), Le(0.17)));
    } else {
      // Up to level 100 an ordinary level has no upper limit; after that it may be won in at most
      // 55 of 100 games.
      EXPECT_THAT(record.winRate, AllOf(Ge(0.2), Le(id > 100 ? 0.55 : 1)));
    }
  }
}

TEST(ShippedLevels, ArePlayedInOrderAndLoopWithoutTheIntroductions) {
  constexpr int kFirstLoopLevel = 47;
  std::string order;
  std::string loop;
  for (int id = 1; id <= Campaign::kLevelCount; ++id) {
    order += ',' + std::to_string(id);
    // The loop starts at 47 and leaves out the introductions, so 54 is followed by 56.
    if (id >= kFirstLoopLevel && !kIntroductions.contains(id)) loop += ',' + std::to_string(id);
  }
  const auto config = nlohmann::json::parse(Campaign::ReadText("assets/config/LevelManager.json"));
  // Each number was added with a comma before it, so the first character is cut off. The lists are
  // compared as text, so a space in the config would fail.
  EXPECT_EQ(config.at("levelOrder").get<std::string>(), order.substr(1));
  EXPECT_EQ(config.at("loopLevelOrder").get<std::string>(), loop.substr(1));
}

}  // namespace
}  // namespace tuppence::level_tools
