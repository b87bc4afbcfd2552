/*
 * Feeds extreme numbers and odd strings to the game through its remote config, its preferences and
 * its levels, and requires that play goes on. Most tests store such values and then send the
 * fuzzer's tour through the game, which throws when it gets stuck. The last test plays levels
 * itself, with the tutorial switched on.
 */
#include <nlohmann/json.hpp>

#include "engine/io/prefs.h"
#include "fuzz/recovery.h"
#include "game/levels/level_writer.h"
#include "robustness/robustness_test.h"
#include "support/journal_reader.h"
#include "support/small_level.h"

namespace tuppence {
namespace {

using nlohmann::json;

class HostileValues : public RobustnessTest {
 protected:
  // The seed of that name, with every value replaced.
  static json AllSetTo(const std::string& seed, const json& value) {
    // The keys come from the fuzzer's seed file, so a key added there is tried here as well.
    json values = json::parse(fuzz::ReadCheckoutFile("tools/fuzz/seeds/" + seed));
    for (json& member : values) member = value;
    return values;
  }
};

// The other tests are only worth as much as the tour sees.
TEST_F(HostileValues, WithSoundOnesTheTourGoesEverywhere) {
  fuzz::TakeTour(game);
  EXPECT_THAT(EventNames(game.options.dataDir / "analytics.jsonl"),
              testing::IsSupersetOf({"boosterbooster_gained", "keep_playing", "shop_purchase"}));
  EXPECT_EQ(Prefs::GetInt("skan_int_impression_count"), 1);
  EXPECT_EQ(Prefs::GetInt("skan_rewarded_impression_count"), 1);
}

TEST_F(HostileValues, InEveryRemoteKeyAtOnce) {
  // The braces make one JSON array, and the loop takes its six elements in turn.
  for (const json& value : json{0, -1, INT32_MAX, INT32_MIN, 1e-30, "NaN"}) {
    SCOPED_TRACE(value.dump());
    json values = AllSetTo("remote.json", value);
    values.erase("time_scale_tap_delay");  // or no tap would count as quick
    SetRemoteConfig(values.dump());
    fuzz::StoreSeasonedPlayer();
    fuzz::TakeTour(game);
  }
}

TEST_F(HostileValues, InEveryPreferenceAtOnce) {
  // Numbers are stored as int and strings as text, so the limits of 64 bits reach the game as text
  // to be parsed.
  for (const json& value : json{INT32_MAX, INT32_MIN, "9223372036854775807", "-9223372036854775808"}) {
    SCOPED_TRACE(value.dump());
    const json values = AllSetTo("prefs.json", value);
    for (const auto& member : values.items())
      Prefs::Set(member.key(), value.is_string() ? Prefs::Value(value.get<std::string>()) : value.get<int>());
    // Comes after the hostile values, so whatever it stores replaces them. The selected level is
    // made hostile again below, for numbers only.
    fuzz::StoreSeasonedPlayer();
    if (value.is_number()) LevelContext::SetSelectedIndex(value);
    CurrentGame::SetLives(3);  // so that the timer runs
    fuzz::TakeTour(game);
  }
}

TEST_F(HostileValues, ANegativePriceDoesNotPayTheBuyer) {
  SetRemoteConfig(R"({"booster_coin_picker_price": -1000000, "keep_playing_price": -1000000})");
  fuzz::TakeTour(game);
  // Subtracting a price of -1000000 would add a million coins, so the balance has to stay below
  // that.
  EXPECT_LT(CurrentGame::money(), 1000000);
}

TEST_F(HostileValues, TheGuideLetsGoOfAFirstLevelThatItWasNotWrittenFor) {
  const SmallLevel levels[] = {
      SmallLevel("R", {{0, "15R"}, {1, "1B 1G 1B"}}),  // nothing where it points
      SmallLevel("R", {{0, "15R"}, {1, "1B 1G 1B"}, {8, "5R"}}).Key({0, 0}, {8, 4}),  // a padlock
      SmallLevel("R", {{0, "15R"}, {6, "5B 5G"}, {8, "5Y 5P"}, {9, "5O 5K"}}),  // its taps lose the level
  };
  for (const LevelData& level : levels) {
    game.Quit();
    // The level before ends with the tutorial done, so it is made undone again for each level,
    // before play starts.
    TutorialProgress::SetFtueDone(false);
    game.PlayLevel(level);
    // Stops as soon as the guide has let go, and after six rounds at the latest.
    for (int taps = 0; taps < 6 && !TutorialProgress::ftueDone(); ++taps) fuzz::RequirePlayGoesOn(game);
    // Leaves the guide a second to finish after the last tap.
    game.Wait(1);
    EXPECT_TRUE(TutorialProgress::ftueDone()) << WriteLevel(level);
  }
}

}  // namespace
}  // namespace tuppence
