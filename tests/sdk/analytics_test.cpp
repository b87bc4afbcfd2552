#include "sdk/ads/ad_config.h"
#include "sdk/attribution/adjust_attrib_configuration.h"
#include "sdk/sdk_test.h"

namespace tuppence::mosk {
namespace {

using AnalyticsTest = SdkTest;

TEST_F(AnalyticsTest, EarlyEventsReachEachServiceOnceInOrderAndInItsOwnForm) {
  Config<AdjustAttribConfiguration>().adjustEvents = {{"big-win", "old"}, {"big-win", "new"}};
  StartSdk();
  const char* absent = nullptr;
  MoskCore::analyticsManager().LogEvent("big-win", {{"time", 99}, {"coin-count", 5}, {"why", absent}}, 2.5f);
  MoskCore::analyticsManager().LogEvent("plain");
  EXPECT_THAT(Events(), IsEmpty());
  RunFrames(5);

  EXPECT_THAT(Events(), ElementsAre("FirstSession", "NewSession", "retention_0", "big_win", "plain"));
  EXPECT_THAT(*ReadFile(analytics),
              HasSubstr(R"("big_win","parameters":{"time":0.0,"coin_count":5,"why":null})"));
  EXPECT_THAT(EventNames(social),
              ElementsAre("FirstSession", "NewSession", "retention_0", "big-win", "plain"));
  EXPECT_THAT(*ReadFile(social),
              HasSubstr(R"("value":2.5,"parameters":{"time":0.0,"coin-count":5,"why":null})"));
  EXPECT_THAT(EventNames(attribution), ElementsAre("new"));
}

TEST_F(AnalyticsTest, TheWorkerThreadsIdentifiersArriveEvenWhenTheRunEndsAtOnce) {
  for (int launch = 0; launch < 2; ++launch) {
    Config<MoskAppConfiguration>().environment = static_cast<Environment>(launch);
    StartSdk();
    RunFrames(2);
    NextLaunch();
  }
  const auto ids = UserProperty(analytics, "analytics_id");
  ASSERT_EQ(ids.size(), 2);
  EXPECT_EQ(ids[0], ids[1]);
  EXPECT_THAT(UserProperty(analytics, "instance_id"), ElementsAre(Not(ids[0]), Not(ids[0])));
  EXPECT_THAT(UserProperty(analytics, "test_user"), ElementsAre("false", "true"));
}

TEST_F(AnalyticsTest, AttributionIsAnEventOnceAndAPropertyAtEveryLaunch) {
  Start();
  NextLaunch();
  Start();
  const auto changes = EventParameters(analytics, "AttributionChanged");
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes[0]["costAmount"], 0.0);
  EXPECT_THAT(UserProperty(analytics, "attrib_network"), ElementsAre("Organic", "Organic"));
}

TEST_F(AnalyticsTest, KeysTokensAndTheSecretStayOutOfTheLog) {
  Config<AdConfig>().appLovinSdkKey = "hush-key";
  Config<AdjustAttribConfiguration>() = {.appToken = "hush-token",
                                         .adjustEvents = {{"NewSession", "hush-event"}},
                                         .secretId = 7777777001,
                                         .info1 = 7777777002};
  Start();
  EXPECT_THAT(log.text(), HasSubstr("[Adjust] Found event. Id: NewSession"));
  EXPECT_THAT(log.text(), Not(testing::ContainsRegex("hush|7777777")));
  EXPECT_THAT(*ReadFile(attribution), Not(testing::ContainsRegex("hush-token|7777777")));
}

TEST_F(AnalyticsTest, ServicesThatCannotWriteStopNothing) {
  engine.reset();
  for (const auto& journal : {analytics, social, attribution, folder.path() / "last_remote_config.json"}) {
    std::filesystem::remove(journal);
    std::filesystem::create_directory(journal);
  }
  SetRemote(R"({"price": 9})");
  NextLaunch();
  Start();
  EXPECT_THAT(log.text(), HasSubstr("All modules are initialized"));
  EXPECT_EQ(TimesLogged("its records are dropped"), 3);
  EXPECT_EQ(MoskCore::remoteConfigManager().GetInt("price", 0), 9);
}

}  // namespace
}  // namespace tuppence::mosk
