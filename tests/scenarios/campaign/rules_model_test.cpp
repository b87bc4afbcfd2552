/*
 * Gives the level tool's model of the rules and the running game the same taps and compares them
 * after each one. PlayBoth picks the taps with seeded dice; Describe turns the model into JSON,
 * and DescribeBoard cuts the game's state down to the same shape. The two descriptions must change
 * together, or equal boards would compare as different.
 */
#include <fmt/format.h>

#include "levels/campaign.h"
#include "levels/players.h"
#include "scenarios/board/board_test.h"

namespace tuppence {
namespace {

using nlohmann::json;
namespace Campaign = level_tools::Campaign;

constexpr int kShards = 4;
constexpr int kLevelStride = 20;
constexpr int kPercentOfWildTaps = 35;

// The level tool measures difficulty, and proves that no board jams, on a model of the rules. Here the model
// and the board get the same taps, good, bad and refused, and must agree after each.
class RulesModelTest : public BoardTest, public testing::WithParamInterface<int> {
 protected:
  static json Describe(const level_tools::Position& model, const LevelData& level) {
    if (model.outcome() != level_tools::Outcome::Open)
      return model.outcome() == level_tools::Outcome::Won ? "won" : "lost";
    json seen{{"boxesLeft", std::ssize(level.objectives) - model.boxesClosed()}, {"box", model.coinsInBox()}};
    // Parentheses make count copies of the colour, like the board's list of coins; braces would
    // make a list of two values.
    for (const auto& holder : model.holders())
      seen["holders"].push_back(std::vector(holder.count, holder.color));
    for (int cell = 0; cell < kCellCount; ++cell) {
      // Made an array at once, so that an empty pile reads [] and not null.
      json& pile = seen["piles"][cell] = json::array();
      for (const auto& coin : model.CoinsOf(cell)) pile.push_back(CoinColor{coin.color});
    }
    return seen;
  }

  json DescribeBoard() const {
    const json state = game.State()["board"];
    if (state["outcome"] != "playing") return state["outcome"];
    json seen{{"boxesLeft", state["objectives"].size()}, {"box", state["box"]}};
    for (const json& holder : state["holders"]) {
      // Blocked holders are left out, since the model's list is compared with the open ones.
      if (holder["blocked"] == false) seen["holders"].push_back(holder["coins"]);
    }
    for (const json& cell : state["cells"]) seen["piles"].push_back(cell["coins"]);
    return seen;
  }

  void PlayBoth(const LevelData& level, level_tools::Dice& dice) {
    Play(level);
    game.WaitUntil([this] { return popups().empty(); }, "the notice of a hard level");
    level_tools::Position model(level);
    level_tools::Line taps;
    while (model.outcome() == level_tools::Outcome::Open) {
      const int cell =
          dice.Percent(kPercentOfWildTaps) ? dice.Below(kCellCount) : CarefulPlayer(model, dice).value();
      taps.push_back(cell);
      // A refused tap goes to the board alone, so the comparison shows that the board ignored it
      // too.
      if (model.Accepts(cell)) model.Tap(cell);
      TapAndSettle({cell});
      ASSERT_EQ(DescribeBoard(), Describe(model, level)) << fmt::format("after {}", fmt::join(taps, " "));
    }
  }
};

TEST_P(RulesModelTest, AgreesWithTheBoard) {
  level_tools::Dice dice(GetParam());
  // Each shard starts five levels lower and steps down by 20. From 200, shard 1 takes 195, 175 and
  // so on, and the four together meet every fifth level.
  for (int id = Campaign::kLevelCount - GetParam() * kLevelStride / kShards; id > 0; id -= kLevelStride) {
    SCOPED_TRACE(fmt::format("level {}", id));
    PlayBoth(Campaign::Load(id), dice);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, RulesModelTest, testing::Range(0, kShards));

}  // namespace
}  // namespace tuppence
