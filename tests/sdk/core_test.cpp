/*
 * Runs the SDK's start-up and session code on a simulated device and checks what it logs, saves
 * and sends to analytics. The module order tests start hand-made modules on a bare engine, while
 * the CoreTest ones start what SdkTest registers. NextLaunch ends the run and begins another over
 * the same data folder, so preferences and the analytics file carry over from one launch to the
 * next. Moving clockOffset shifts the wall clock without running a frame.
 */
#include "engine/scene/scenes.h"
#include "sdk/ads/ad_config.h"
#include "sdk/attribution/adjust_attrib_configuration.h"
#include "sdk/remote_config/remote_configuration.h"
#include "sdk/sdk_test.h"

namespace tuppence::mosk {
namespace {

using namespace std::chrono_literals;
using Key = MoskModuleKey;
using CoreTest = SdkTest;

// Records its key as it starts, and finishes either at once or when a test calls FinalizeInit. The
// key goes in before finishing, so that nothing that finishing sets off can get ahead of it in the
// list.
struct ScriptedModule : BaseInitializer {
  Key key{};
  std::vector<Key> dependencies;
  bool finishesAtOnce = true;
  std::vector<Key>* started = nullptr;

  Key moduleKey() const override { return key; }
  std::vector<Key> moduleDependencies() const override { return dependencies; }
  void InitStep() override {
    started->push_back(key);
    if (finishesAtOnce) FinalizeInit();
  }
  using BaseInitializer::FinalizeInit;
};

class ModuleOrderTest : public EngineTest {
 protected:
  void AddModule(const std::string& name, Key key, std::vector<Key> dependencies,
                 bool finishesAtOnce = true) {
    Resources::AddTemplate("Initializers/" + name, [=, this](SceneObject& root) {
      auto& module = root.Add<ScriptedModule>();
      module.key = key;
      module.dependencies = dependencies;
      module.finishesAtOnce = finishesAtOnce;
      module.started = &started;
    });
  }

  std::vector<Key> started;
};

// Quick finishes at once and frees WaitsForQuick, but Slow holds back WaitsForBoth. SameKey
// repeats the key of Quick and is dropped, so five templates give a module count of 4.
TEST_F(ModuleOrderTest, EachModuleStartsOnceWhenAllItWaitsForHaveFinished) {
  AddModule("WaitsForBoth", Key::AdManager, {Key::Custom, Key::FirebaseWrapper});
  AddModule("WaitsForQuick", Key::AnalyticsManager, {Key::Custom});
  AddModule("Quick", Key::Custom, {});
  AddModule("SameKey", Key::Custom, {});
  AddModule("Slow", Key::FirebaseWrapper, {}, false);
  StartSdk();
  EXPECT_THAT(started, ElementsAre(Key::Custom, Key::AnalyticsManager, Key::FirebaseWrapper));
  EXPECT_THAT(log.text(), HasSubstr("SameKey is left out"));
  EXPECT_THAT(log.text(), Not(HasSubstr("All modules")));

  auto& slow = *MoskCore::Instance->object().Find("Slow")->Get<ScriptedModule>();
  // A module that has started refuses a second start; the list below still holds its key once.
  EXPECT_FALSE(slow.StartInit());
  slow.FinalizeInit();
  EXPECT_THAT(started, ElementsAre(Key::Custom, Key::AnalyticsManager, Key::FirebaseWrapper, Key::AdManager));
  EXPECT_THAT(log.text(), HasSubstr("[MOSK] All modules are initialized. Module Count: 4"));
}

TEST_F(ModuleOrderTest, WithoutModulesTheGameGetsDefaultsLoggedEventsAndInstantAdverts) {
  StartSdk();
  EXPECT_EQ(MoskCore::remoteConfigManager().GetInt("price", 7), 7);
  MoskCore::analyticsManager().LogEvent("tap", {{"count", 2}, {"share", 0.5}, {"where", "top"}});
  EXPECT_THAT(log.text(), HasSubstr("[Analytics Event]: tap:2:0.5:top\n"));
  bool earned = false;
  // The answer must come before the call returns, as no frame runs before the check.
  MoskCore::adManager().ShowRewardedVideo("", [&](bool success) { earned = success; });
  EXPECT_TRUE(earned);
}

TEST_F(CoreTest, OutlivesScenesAndASecondCoreRemovesItself) {
  Start();
  EXPECT_EQ(TimesLogged("[MOSK] All modules are initialized. Module Count: 7"), 1);
  const Handle<MoskCore> first = MoskCore::Instance;
  Handle<MoskCore> second;
  // The handle becomes empty once its core is destroyed, which the two frames leave time for.
  Scenes::Register("Next", [&] { second = SceneObject::Create("Second").Add<MoskCore>(); });
  Scenes::Load("Next");
  RunFrames(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(MoskCore::Instance, first);
  EXPECT_EQ(first->sessionCount(), 1);
}

TEST_F(CoreTest, ReportsEachListedRetentionDayOnceByCalendarDate) {
  Start();  // at noon on 2026-01-15
  EXPECT_EQ(Prefs::GetString("mosk-first-login"), std::to_string((1LL << 62) + 639'040'752'000'000'000));
  const std::string id = MoskCore::Instance->moskCustomId();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  // Days follow the calendar, not full 24 hours: from noon, 1h + 12h ends at 01:00 on the next
  // date, which is day 1 after only 13 hours. Day 2 is not a listed day, and the second launches
  // on days 0 and 3 send nothing more.
  for (const auto away : {1h, 12h, 24h, 24h, 1h}) {  // days 0, 1, 2, 3, 3
    NextLaunch(away);
    Start();
  }
  EXPECT_THAT(Events("retention"), ElementsAre("retention_0", "retention_1", "retention_3"));
  EXPECT_THAT(Events("FirstSession"), testing::SizeIs(1));
  EXPECT_EQ(EventParameters(analytics, "NewSession").back()["sessionCount"], 6);
  EXPECT_EQ(MoskCore::Instance->moskCustomId(), id);
}

TEST_F(CoreTest, AnUnreadableFirstLoginIsDayZero) {
  Prefs::Set("mosk-first-login", "yesterday");
  Start();
  EXPECT_THAT(Events("retention"), ElementsAre("retention_0"));
}

TEST_F(CoreTest, PlayTimeLeavesOutPausesAndAddsUpAcrossLaunches) {
  // StartSdk alone, because the half second that Start runs would count as play time.
  StartSdk();
  RunFor(30);
  engine->SetPaused(true);
  clockOffset += 1h;
  engine->SetPaused(false);
  RunFor(10);
  NextLaunch();
  Start();

  const auto seconds = [&](const char* event, const char* name) -> double {
    return EventParameters(analytics, event).back()[name];
  };
  // The pause closes a stretch of 30 seconds and the quit one of 10, with the hour between them in
  // neither, so the total is 40.
  EXPECT_NEAR(seconds("SessionTime", "sessionTime"), 30, 0.01);
  EXPECT_NEAR(seconds("SessionTimeQuit", "sessionTime"), 10, 0.01);
  EXPECT_NEAR(seconds("SessionTimeQuit", "time"), 40, 0.01);
  EXPECT_NEAR(seconds("NewSession", "sessionTime"), 40, 0.01);

  engine->SetPaused(true);
  clockOffset += 1h;
  NextLaunch();  // quit while minimised
  Start();
  // The pause had already closed the stretch, so quitting adds 0. The total grows by the 0.5
  // seconds that Start ran.
  EXPECT_NEAR(seconds("SessionTimeQuit", "sessionTime"), 0, 0.01);
  EXPECT_NEAR(seconds("NewSession", "sessionTime"), 40.5, 0.01);
}

TEST_F(CoreTest, NoticesTheNetworkChangingByItsTimerAndOnFocus) {
  Start();
  Global<Platform>().reachability = [] { return ReachabilityStatus::NotReachable; };
  RunFor(7);
  Global<Platform>().reachability = [] { return ReachabilityStatus::ReachableViaCarrierDataNetwork; };
  // Losing the focus reports nothing; gaining it reports the change at once, without waiting for
  // the timer.
  engine->SetFocused(false);
  EXPECT_THAT(UserProperty(analytics, "network_status"), ElementsAre("NotReachable"));
  engine->SetFocused(true);
  EXPECT_THAT(UserProperty(analytics, "network_status"),
              ElementsAre("NotReachable", "ReachableViaCarrierDataNetwork"));
}

TEST_F(CoreTest, WhateverIsMissingIsLoggedAndTheGameRunsOn) {
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { RemoveResource("Initializers/Consent"); }, "No consent module"},
      {[] { RemoveResource("AdProviders/Mediation"); }, "No ad provider"},
      {[] { RemoveResource<MoskAppConfiguration>(MoskAppConfiguration::kPath); }, "No app configuration"},
      {[] { RemoveResource<AdConfig>(AdConfig::kPath); }, "No ad configuration"},
      {[] { RemoveResource<RemoteConfiguration>(RemoteConfiguration::kPath); }, "No remote configuration"},
      {[] { RemoveResource<AdjustAttribConfiguration>(AdjustAttribConfiguration::kPath); },
       "No attribution"}};
  SetRemote(R"({"price": 9})");
  for (const auto& [remove, complaint] : cases) {
    SCOPED_TRACE(complaint);
    // Registers everything afresh, so each case lacks just one resource. The removal must come
    // after it and before Start.
    NextLaunch();
    remove();
    Start();
    EXPECT_THAT(log.text(), HasSubstr(complaint));
    EXPECT_EQ(MoskCore::remoteConfigManager().GetInt("price", 0), 9);

    int answers = 0;
    IAdManager& ads = MoskCore::adManager();
    ads.LoadBanner("", 60);
    ads.ToggleBanner(true);
    ads.ShowInterstitial("", [&](bool) { ++answers; });
    // Without a provider there may be no advert to close, yet the caller must still get exactly
    // one answer.
    if (const auto advert = AdvertOnScreen(services::AdFormat::Interstitial)) advert->Close();
    RunFor(1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(CaughtErrorCount(), 0);
  }
}

TEST_F(CoreTest, AMalformedConfigurationCountsAsMissing) {
  const auto configs = folder.path() / "config/MoskConfigs";
  std::filesystem::create_directories(configs);
  std::ofstream(configs / "AppConfiguration.json") << R"({"environment": "Sandbocks"})";
  std::ofstream(configs / "AdConfiguration.json") << R"({"useMediationAutoRefresh": true})";
  // Relaunch starts the engine from `platform`, so the folder must be set, and the files written,
  // before NextLaunch.
  platform.assetDir = folder.path();
  NextLaunch();
  EXPECT_FALSE(Resources::Find<MoskAppConfiguration>(MoskAppConfiguration::kPath));
  EXPECT_TRUE(Config<AdConfig>().useMediationAutoRefresh);
}

}  // namespace
}  // namespace tuppence::mosk
