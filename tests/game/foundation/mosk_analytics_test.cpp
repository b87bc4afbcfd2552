/*
 * Checks which events and parameters reach the analytics SDK, and which key a remote setting is
 * read from. The fixture starts a fake SDK and then gives the level context and the player known
 * values. Events combine their arguments with that shared state, so the expected parameters mix
 * the two.
 */
#include "game/foundation/mosk_analytics.h"

#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"
#include "game/foundation/mosk_remote_config.h"
#include "services/local_services.h"
#include "support/engine_test.h"
#include "support/fake_sdk.h"
#include "support/journal_reader.h"
#include "support/temp_dir.h"

namespace tuppence {
namespace {

using mosk::MoskParams;

class MoskAnalyticsTest : public EngineTest {
 protected:
  MoskAnalyticsTest() {
    // Drops what was recorded during start-up, so that index 0 is the first event a test sends.
    sdk.analytics->events.clear();
    LevelContext::SetSelectedIndex(4);
    // BoosterGained and CantAfford are given no level, and take 4, 31 and "1700" from the context
    // set here.
    Global<LevelContext>() = {.selectedLevelIdJson = 31, .timeStamp = "1700"};
    CurrentGame::SetMoney(120);
    CurrentGame::SetLives(3);
  }

  // Members are initialised before the constructor's body runs, so the fake is in place when the
  // body clears its events.
  FakeSdk sdk = StartFakeSdk();
};

TEST_F(MoskAnalyticsTest, EachEventCarriesItsParametersInOrder) {
  MoskAnalytics::LevelEnd(4, 31, "1700", false, 42, "Tnt");
  MoskAnalytics::BoosterGained("coin_picker", "booster", "popup", 345);
  MoskAnalytics::CantAfford("coin_picker");

  EXPECT_THAT(sdk.analytics->ids(),
              testing::ElementsAre("level_end", "boosterbooster_gained", "cant_afford_coin_picker"));
  const auto& events = sdk.analytics->events;
  // Coins and lives are not arguments of LevelEnd; 120 and 3 come from CurrentGame.
  EXPECT_EQ(events.at(0).parameters, MoskParams({{"level_id", "1700"},
                                                 {"level", 4},
                                                 {"level_no", 31},
                                                 {"coins", 120},
                                                 {"lives", 3},
                                                 {"elapsed_time", 42},
                                                 {"reason", "Tnt"}}));
  EXPECT_EQ(events.at(1).parameters, MoskParams({{"name", "coin_picker"},
                                                 {"type", "booster"},
                                                 {"source", "popup"},
                                                 {"value", 345},
                                                 {"level", 4},
                                                 {"level_no", 31},
                                                 {"level_id", "1700"}}));
  EXPECT_EQ(events.at(2).parameters,
            MoskParams({{"level", 4}, {"level_no", 31}, {"level_id", "1700"}, {"coins", 120}}));
}

TEST_F(MoskAnalyticsTest, LevelStartTellsItsSubscribersBeforeItReadsThePlayersState) {
  const TempDir folder;
  // The data folder is set before the local services are provided, because the test reads their
  // analytics.jsonl from it.
  Global<Platform>().dataDir = folder.path();
  services::ProvideLocalServices("");
  Object listener;
  // Replaces the fixture's 120 from inside the event. Had LevelStart read the balance before
  // telling its subscribers, it would report 120 and not 7.
  MoskAnalytics::OnLevelStarted().Subscribe(listener, [] { CurrentGame::SetMoney(7); });
  MoskAnalytics::LevelStart(4, 31, "1700");

  EXPECT_EQ(*sdk.analytics->events.at(0).parameters.Find("coins"), 7);
  EXPECT_THAT(UserProperty(folder.path() / "analytics.jsonl", "sc_balance"), testing::ElementsAre("7"));
}

TEST_F(MoskAnalyticsTest, TheRewardsRemoteKeyBeginsWithABlank) {
  // Without the leading blank the key is not recognised, and the default of 10 stands. Trimming
  // the key would break the lookup below.
  sdk.remote->values["coin_per_level"] = "20";
  EXPECT_EQ(MoskRemoteConfig::coinPerLevel(), 10);
  sdk.remote->values[" coin_per_level"] = "30";
  EXPECT_EQ(MoskRemoteConfig::coinPerLevel(), 30);
}

}  // namespace
}  // namespace tuppence
