/*
 * Runs the game together with its SDK and checks what passes between them: event journals, remote
 * prices, full-screen adverts and the consent question. StartAndIdle brings the game up and leaves
 * it three seconds for what goes on after it has settled, and Listed then reads the names on the
 * screen. Journals and stored values outlive a launch, so the tests that start twice hold the
 * second launch against what the first one left.
 */
#include <fstream>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"
#include "game/widgets/pause.h"
#include "sdk/core/mosk_core.h"
#include "support/journal_reader.h"
#include "support/scenario_test.h"

namespace tuppence {
namespace {

using mosk::MoskCore;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class SdkScenario : public ScenarioTest {
 protected:
  void StartAndIdle() {
    game.Start();
    game.Settle();
    game.Wait(3);
  }

  // For the next start only.
  void ReplaceConfigAsset(const char* name, const char* text) {
    // A reference, so the assignment at the end redirects the platform itself. The config folder
    // is copied and the rest is linked, which keeps the write below away from the real assets. The
    // path has to be absolute, since a relative link target is resolved from the link's own
    // folder.
    std::filesystem::path& assetDir = Global<Platform>().assetDir;
    const auto copy = folder.path() / "assets";
    std::filesystem::create_directory(copy);
    std::filesystem::copy(assetDir / "config", copy / "config", std::filesystem::copy_options::recursive);
    for (const std::filesystem::path& entry : std::filesystem::directory_iterator(assetDir)) {
      if (entry.filename() != "config") std::filesystem::create_symlink(entry, copy / entry.filename());
    }
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next start. A subfolder in the name has to exist in the copy already, as opening a stream
    // creates none.
    std::ofstream(copy / "config" / name) << text;
    assetDir = copy;
  }

  std::vector<std::string> Listed(const char* what) const { return game.State()[what]; }
};

TEST_F(SdkScenario, AFirstLaunchAndARelaunchWriteTheirEventsInOrderToAllThreeFiles) {
  StartAndIdle();
  game.Quit();
  game.AdvanceClock(24 * 3600);
  StartAndIdle();
  game.Quit();

  // The first five names belong to the first launch and the last three to the one a day later,
  // where retention_1 takes the place of retention_0.
  const std::vector<std::string> expected{"FirstSession",       "NewSession",      "retention_0",
                                          "AttributionChanged", "SessionTimeQuit", "NewSession",
                                          "retention_1",        "SessionTimeQuit"};
  for (const char* journal : {"analytics.jsonl", "social.jsonl"}) {
    auto names = EventNames(dataDir() / journal);
    // How these fall among the others depends on how long the loader takes.
    EXPECT_EQ(std::erase(names, "level_start"), 2) << journal;
    std::erase_if(names, [](const std::string& name) { return name.starts_with("ad_"); });
    EXPECT_EQ(names, expected) << journal;
  }
  EXPECT_THAT(EventNames(dataDir() / "attribution.jsonl"),
              ElementsAre("FirstSession", "NewSession", "NewSession", "retention_1"));
}

TEST_F(SdkScenario, ABoosterCostsItsRemotePriceEvenAfterTheSourceHasGone) {
  const auto source = folder.path() / "remote.json";
  std::ofstream(source) << R"({"booster_extra_holder_price": 40, "booster_coin_picker_price": 25})";
  game.options.content.remoteConfig = source;
  LevelContext::SetSelectedIndex(30);
  CurrentGame::SetMoney(100);

  // The balance carries over: 100 - 40 leaves 60, and 60 - 25 leaves 35. The file is removed after
  // the first purchase, so the second start has to know the price of 25 from what was kept.
  for (const auto& [booster, moneyLeft] : {std::pair{"ExtraBuffer", 60}, {"CoinPicker", 35}}) {
    StartAndIdle();
    game.Click(booster);
    game.Settle();
    game.Click("Buy");
    EXPECT_EQ(CurrentGame::money(), moneyLeft) << booster;
    std::filesystem::remove(source);
  }
}

TEST_F(SdkScenario, FullScreenAdvertsShutOutTheGameAndOnlyAWatchedOnePays) {
  Prefs::SetBool("IsInterstitialShown", true);  // or the no-ads offer follows
  StartAndIdle();
  MoskCore::adManager().LoadBanner("", 60);
  MoskCore::adManager().ToggleBanner(true);
  game.Wait(1);
  EXPECT_THAT(Listed("controls"), Contains("Banner"));
  std::vector<bool> results;
  const auto record = [&](bool result) { results.push_back(result); };

  MoskCore::adManager().ShowInterstitial("test", record);
  game.Wait(0.5);
  EXPECT_TRUE(IsPlayPaused());
  EXPECT_THAT(Listed("popups"), ElementsAre("InterstitialAdvert"));
  EXPECT_THAT(Listed("controls"), UnorderedElementsAre("AdvertLink", "CloseAdvert", "LeaveAdvert"));
  game.Click("CloseAdvert");
  game.Wait(0.5);

  MoskCore::adManager().ShowRewardedVideo("test", record);
  game.Wait(4);
  EXPECT_THAT(Listed("controls"), UnorderedElementsAre("AdvertLink", "CloseAdvert"));
  game.Click("CloseAdvert");
  game.Wait(0.5);

  MoskCore::adManager().ShowRewardedVideo("test", record);
  // Closing after 4 seconds paid nothing, while after 5.1 the reward can be collected. With the
  // interstitial first, results reads true, false, true.
  game.Wait(5.1);
  game.Click("CollectAdvertReward");
  game.Wait(0.5);
  EXPECT_THAT(results, ElementsAre(true, false, true));
  EXPECT_FALSE(IsPlayPaused());
}

TEST_F(SdkScenario, TheConsentPopupStopsTheLaunchForOneAnswerAndPlayGoesOn) {
  ReplaceConfigAsset("MoskConfigs/AppConfiguration.json", R"({"showPrePermissionPopup": true})");
  game.Start();
  game.Wait(0.5);
  EXPECT_THAT(Listed("controls"), testing::IsEmpty());
  // After ten more seconds the two answers are still the sole controls, so the launch is held and
  // not merely slow.
  game.Wait(10);
  EXPECT_THAT(Listed("controls"), UnorderedElementsAre("ConsentNo", "ConsentYes"));
  EXPECT_EQ(Time::scale(), 0);

  game.Click("ConsentYes");
  EXPECT_THAT(Listed("controls"), testing::IsEmpty());
  game.Wait(1);
  game.Settle();
  game.Wait(1);
  EXPECT_EQ(Prefs::GetInt("mosk-prepopup-accepted"), 1);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FALSE(IsPlayPaused());
  EXPECT_THAT(Listed("controls"), Contains("Banner"));
}

}  // namespace
}  // namespace tuppence
