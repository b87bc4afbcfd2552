/*
 * Follows analytics events and user properties from the manager to the analytics, social and
 * attribution services. Events are queued until a service is ready, then passed on in order, each
 * service writing them in its own form. The tests read the journals afterwards, across launches
 * where something must be remembered. Two fakes stand in for services that find no identifiers or
 * start late, and other tests look at unwritable journals and at what may be written to disk.
 */
#include "engine/core/time.h"
#include "sdk/ads/ad_config.h"
#include "sdk/attribution/adjust_attrib_configuration.h"
#include "sdk/sdk_test.h"
#include "services/analytics/analytics_service.h"
#include "services/social/social_service.h"

namespace tuppence::mosk {
namespace {

using AnalyticsTest = SdkTest;

TEST_F(AnalyticsTest, EarlyEventsReachEachServiceOnceInOrderAndInItsOwnForm) {
  // The repeated key must still give one attribution event. Events without an entry here, such as
  // "plain", do not go to attribution at all.
  Config<AdjustAttribConfiguration>().adjustEvents = {
      {"big-win", "replaced"}, {"big-win", "win"}, {"never sent", "replaced"}};
  StartSdk();
  const char* absent = nullptr;
  // The caller's own "time" is overwritten with the game time, and the null string is written as
  // null. Analytics turns hyphens into underscores, while the social journal keeps the names as
  // given and also records the value 2.5.
  MoskCore::analyticsManager().LogEvent("big-win", {{"time", 99}, {"coin-count", 5}, {"why", absent}}, 2.5f);
  MoskCore::analyticsManager().LogEvent("plain");
  // Nothing is sent within the call itself; the events wait for the next frames, behind those of
  // the session.
  EXPECT_THAT(Events(), IsEmpty());
  RunFrames(5);

  EXPECT_THAT(Events(), ElementsAre("FirstSession", "NewSession", "retention_0", "big_win", "plain"));
  EXPECT_THAT(*ReadFile(analytics),
              HasSubstr(R"("big_win","parameters":{"time":0.0,"coin_count":5,"why":null})"));
  EXPECT_THAT(EventNames(social),
              ElementsAre("FirstSession", "NewSession", "retention_0", "big-win", "plain"));
  EXPECT_THAT(*ReadFile(social),
              HasSubstr(R"("value":2.5,"parameters":{"time":0.0,"coin-count":5,"why":null})"));
  EXPECT_THAT(EventNames(attribution), ElementsAre("big-win"));
}

TEST_F(AnalyticsTest, TheWorkerThreadsIdentifiersArriveEvenWhenTheRunEndsAtOnce) {
  for (int launch = 0; launch < 2; ++launch) {
    // The two launches use environments 0 and 1, which come out as "false" and "true" in the
    // test_user property.
    Config<MoskAppConfiguration>().environment = static_cast<Environment>(launch);
    StartSdk();
    // Two frames leave little time for the worker thread, so the identifiers must still be written
    // when the run is closed.
    RunFrames(2);
    NextLaunch();
  }
  const auto ids = UserProperty(analytics, "analytics_id");
  ASSERT_EQ(ids.size(), 2);
  EXPECT_EQ(ids[0], ids[1]);
  EXPECT_THAT(UserProperty(analytics, "instance_id"), ElementsAre(Not(ids[0]), Not(ids[0])));
  EXPECT_THAT(UserProperty(analytics, "test_user"), ElementsAre("false", "true"));
}

// It is up, but finds neither identifier.
struct ForgetfulAnalyticsService : services::IAnalyticsService {
  void CheckDependencies(Object&, std::function<void(services::DependencyStatus)> done) override {
    done(services::DependencyStatus::Available);
  }
  bool isCrashReportingEnabled() const override { return false; }
  void LogEvent(std::string_view, const services::Fields&) override {}
  // Keeps just the names, since the test only asks which properties were set.
  void SetUserProperty(std::string_view name, std::string_view) override { properties.emplace_back(name); }
  void SetUserId(std::string_view) override {}
  void RequestAnalyticsId(IdCallback done) override { done(std::nullopt); }
  void RequestInstallationId(IdCallback done) override { done(std::nullopt); }

  std::vector<std::string> properties;
};

TEST_F(AnalyticsTest, AnIdentifierThatCannotBeFoundIsLoggedAndSetsNothing) {
  auto& service = ProvideFake<services::IAnalyticsService, ForgetfulAnalyticsService>();
  Start();
  EXPECT_THAT(log.text(), HasSubstr("[FIR] Could not get the analytics id."));
  EXPECT_THAT(log.text(), HasSubstr("[FIR] Could not get the installation id."));
  // The custom identifier does not come from this service, so it is set even though both lookups
  // failed.
  EXPECT_THAT(service.properties, testing::AllOf(Contains("custom_id"), Not(Contains("analytics_id")),
                                                 Not(Contains("instance_id"))));
}

TEST_F(AnalyticsTest, AttributionIsAnEventOnceAndAPropertyAtEveryLaunch) {
  Start();
  NextLaunch();
  Start();
  const auto changes = EventParameters(analytics, "AttributionChanged");
  // The second launch finds the same attribution and logs no new event, yet sets the property
  // again. The lookups with at(1) below fail unless consent and session parameter were recorded at
  // least twice.
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes[0]["costAmount"], 0.0);
  EXPECT_THAT(UserProperty(analytics, "attrib_network"), ElementsAre("Organic", "Organic"));
  EXPECT_EQ(Records(attribution, "measurement_consent").at(1)["value"], "given");
  EXPECT_EQ(Records(attribution, "session_parameter").at(1)["value"], MoskCore::Instance->moskCustomId());
}

TEST_F(AnalyticsTest, KeysTokensAndTheSecretStayOutOfTheLogAndTheDataFolder) {
  Config<AdConfig>().appLovinSdkKey = "hush-key";
  Config<AdjustAttribConfiguration>() = {.appToken = "hush-token",
                                         .adjustEvents = {{"NewSession", "hush-event"}},
                                         .secretId = 7777777001,
                                         .info1 = 7777777002};
  Start();
  // Shows that the configured event was matched and sent, so the search below covers a run in
  // which the values were in use.
  EXPECT_THAT(log.text(), HasSubstr("[Adjust] Found event. Id: NewSession"));
  EXPECT_THAT(EventNames(attribution), ElementsAre("NewSession"));

  // Ends the run first, so that anything written while shutting down is searched too.
  engine.reset();
  // The shared leading digits match both numbers, so neither can slip through.
  const auto discreet = Not(testing::ContainsRegex("hush|777777700"));
  EXPECT_THAT(log.text(), discreet);
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_THAT(*ReadFile(file), discreet) << file;
  }
}

TEST_F(AnalyticsTest, ServicesThatCannotWriteStopNothing) {
  engine.reset();
  // A directory under the name of each file makes opening that file for writing fail. The engine
  // is closed beforehand so that the files can be replaced.
  for (const auto& journal : {analytics, social, attribution, folder.path() / "last_remote_config.json"}) {
    std::filesystem::remove(journal);
    std::filesystem::create_directory(journal);
  }
  SetRemote(R"({"price": 9})");
  NextLaunch();
  Start();
  EXPECT_THAT(log.text(), HasSubstr("All modules are initialized"));
  // One message for each of the three journals; the fourth path is the saved remote config, whose
  // loss does not keep the fetched price from being used.
  EXPECT_EQ(TimesLogged("its records are dropped"), 3);
  EXPECT_THAT(log.text(), HasSubstr("dependencies: UnavailableOther"));
  EXPECT_THAT(log.text(), HasSubstr("Session failure. Message: The session cannot be recorded."));
  EXPECT_EQ(MoskCore::remoteConfigManager().GetInt("price", 0), 9);
}

// Its start fails, but a test may bring it up afterwards.
struct LateSocialService : services::ISocialService {
  // Reports that it is done while isInitialized still says false, which the caller must take as a
  // failed start.
  void Initialize(Object&, std::function<void()> done) override { done(); }
  bool isInitialized() const override { return up; }
  void ActivateApp() override { calls.push_back("activate"); }
  void SetAdvertiserTrackingEnabled(bool) override { calls.push_back("tracking"); }
  void LogAppEvent(std::string_view name, std::optional<float>, const services::Fields&) override {
    calls.emplace_back(name);
  }

  bool up = false;
  std::vector<std::string> calls;
};

TEST_F(AnalyticsTest, ASocialServiceThatFailsToStartHoldsUpOnlyItsOwnEvents) {
  auto& service = ProvideFake<services::ISocialService, LateSocialService>();
  Start();
  EXPECT_THAT(log.text(), HasSubstr("Failed to Initialize the"));
  EXPECT_THAT(log.text(), HasSubstr("All modules are initialized"));
  EXPECT_THAT(Events(), Contains("NewSession"));
  EXPECT_THAT(service.calls, IsEmpty());

  service.up = true;
  RunFrames(2);
  // Everything held back arrives in the order analytics saw it. The exact match also means that
  // neither "activate" nor "tracking" was called.
  EXPECT_EQ(service.calls, Events());

  // Hiding the game for a social dialog stops game time, and showing it again restores it.
  service.GameShownChanged.Raise(false);
  EXPECT_EQ(Time::scale(), 0);
  service.GameShownChanged.Raise(true);
  EXPECT_EQ(Time::scale(), 1);
}

}  // namespace
}  // namespace tuppence::mosk
