/*
 * Reads configuration values through the SDK's remote config manager and checks which source
 * answers: the remote file, the local table of RemoteConfiguration or the default given by the
 * caller. SdkTest supplies the remote file, and StubbornService stands in where activation has to
 * fail or the settings passed have to be seen. Remote values take effect some time after the
 * start, so a read straight after StartSdk still gets local ones.
 */
#include "sdk/remote_config/remote_configuration.h"
#include "sdk/sdk_test.h"
#include "services/analytics/local_analytics_service.h"
#include "services/remote_config/remote_config_service.h"

namespace tuppence::mosk {
namespace {

using namespace std::chrono_literals;
using RemoteConfigTest = SdkTest;

IRemoteConfigManager& Remote() { return MoskCore::remoteConfigManager(); }

TEST_F(RemoteConfigTest, ReadsRemoteThenLocalOfTheSameTypeThenTheDefault) {
  using enum RemoteVariableType;
  // The first of two rows with one key counts, so "local" is 12. A row of another type is not
  // converted: "text" holds 12 as a String, and GetInt gives 7.
  Config<RemoteConfiguration>().variables = {
      {"both", "1", Int},   {"local", "12", Int},   {"local", "13", Int},     {"text", "12", String},
      {"on", "TRUE", Bool}, {"half", "0.5", Float}, {"broken", "twelve", Int}};
  // 4294967301 is 2^32 + 5, so "wide" reads 5 as a 32-bit int, while the quoted 3 is read as a
  // number.
  SetRemote(R"({"both": 2, "quoted": "3", "wide": 4294967301, "off": false, "list": [1, 2]})");
  StartSdk();
  // The remote values are not active yet, so the local 1 answers; half a second later the remote 2
  // does.
  EXPECT_EQ(Remote().GetInt("both", 7), 1);
  RunFor(0.5);

  const std::pair<const char*, int> integers[] = {{"both", 2}, {"quoted", 3}, {"wide", 5},   {"local", 12},
                                                  {"text", 7}, {"half", 7},   {"broken", 7}, {"nowhere", 7}};
  for (const auto& [key, expected] : integers) EXPECT_EQ(Remote().GetInt(key, 7), expected) << key;
  EXPECT_TRUE(Remote().GetBool("on", false));
  EXPECT_FALSE(Remote().GetBool("off", true));
  EXPECT_EQ(Remote().GetFloat("half", 0), 0.5f);
  EXPECT_EQ(Remote().GetString("list", ""), "[1,2]");
  EXPECT_TRUE(Remote().HasKey("local") && Remote().HasKey("wide") && !Remote().HasKey("broken"));
  EXPECT_THAT(log.text(), HasSubstr("Could not parse 'broken' value into Int. Value: 'twelve'"));

  Remote().SetMode(RemoteConfigMode::DefaultParameter);
  EXPECT_EQ(Remote().GetInt("both", 7), 7);
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeGivesTheDefaultAndWarnsButNotEveryFrame) {
  SetRemote(R"({"word": "soon", "fraction": 1.5, "huge": 1e300, "nan": "nan", "null": null})");
  Start();
  for (const char* key : {"fraction", "null"}) EXPECT_EQ(Remote().GetInt(key, 7), 7) << key;
  for (const char* key : {"huge", "nan"}) EXPECT_EQ(Remote().GetFloat(key, 7), 7) << key;

  const auto warnings = [&] { return TimesLogged("[MOSK][REMOTE]word can not be parsed into 'int'."); };
  // The 120 reads span two seconds and warn once; after a further second the same read warns
  // again.
  for (int frame = 0; frame < 120; ++frame, RunFrames(1)) EXPECT_EQ(Remote().GetInt("word", 7), 7);
  EXPECT_EQ(warnings(), 1);
  RunFor(1);
  Remote().GetInt("word", 7);
  EXPECT_EQ(warnings(), 2);
}

TEST_F(RemoteConfigTest, AFailedFetchActivatesTheLastGoodValuesWithoutBookkeeping) {
  SetRemote("not JSON");
  Start();
  EXPECT_TRUE(Finished(MoskModuleKey::RemoteConfigManager));
  EXPECT_EQ(Remote().GetMode(), RemoteConfigMode::Local);

  // The first text gives good values and the second fails to load, so its 9 must come from the
  // launch before. Only the good launch reports last_rc_fetch.
  for (const char* text : {R"({"price": 9})", "[9]"}) {
    SetRemote(text);
    NextLaunch();
    Start();
    EXPECT_EQ(Remote().GetInt("price", 0), 9) << text;
  }
  EXPECT_EQ(TimesLogged("Fetch task faulted with: the configuration is not a JSON object"), 2);
  EXPECT_THAT(UserProperty(analytics, "last_rc_fetch"), ElementsAre("never"));
}

TEST_F(RemoteConfigTest, AnExperimentIsJoinedOnceAndStartedAtEveryLaunch) {
  SetRemote(R"({"FIRName": "prices", "FIRVariant": "b"})");
  Start();
  EXPECT_THAT(Prefs::GetString("mosk-last-config-fetch"), testing::StartsWith("-85843312848"));
  // 60 hours are two and a half days, reported as 2 whole ones.
  NextLaunch(60h);
  Start();
  EXPECT_THAT(UserProperty(analytics, "last_rc_fetch"), ElementsAre("never", "2"));
  EXPECT_THAT(UserProperty(analytics, "exp_variant"), ElementsAre("b", "b"));
  EXPECT_THAT(Events("included_in_test"), testing::SizeIs(1));
  const auto starts = EventParameters(analytics, "abtest_start");
  ASSERT_EQ(starts.size(), 2);
  EXPECT_EQ(starts[1]["abtest_name"], "prices");
}

// Fetches at once and never activates.
struct StubbornService : services::IRemoteConfigService {
  void SetSettings(Settings given, Object&, Done) override { settings = given; }
  void SetDefaults(Values given, Object&, Done) override { defaults = std::move(given); }
  void Fetch(std::chrono::milliseconds expiration, Object&, Done done) override {
    cacheExpiration = expiration;
    done({});
  }
  void Activate(Object&, Done done) override { done({"the disk is full"}); }
  std::vector<std::string> activeKeys() const override { return {"price"}; }
  // If the manager used values whose activation failed, a test would read this 9 instead of the 3
  // in its local table.
  services::RemoteValue GetValue(std::string_view) const override { return {"9"}; }

  Settings settings{};
  Values defaults;
  // Stays negative until Fetch is called, so a missing call can't pass for the sandbox's 0.
  std::chrono::milliseconds cacheExpiration{-1};
};

TEST_F(RemoteConfigTest, OnlyTheSandboxRefusesCachedValues) {
  for (const auto& [environment, interval] :
       {std::pair{Environment::Production, 30min}, {Environment::Sandbox, 0min}}) {
    NextLaunch();
    // NextLaunch registers the configurations and services anew, so both changes must follow it
    // and precede Start.
    Config<MoskAppConfiguration>().environment = environment;
    const auto& service = ProvideFake<services::IRemoteConfigService, StubbornService>();
    Start();
    EXPECT_EQ(service.settings.fetchTimeout, 60s);
    EXPECT_EQ(service.settings.minimumFetchInterval, interval);
    EXPECT_EQ(service.cacheExpiration, interval);
    EXPECT_THAT(service.defaults, Contains(testing::Pair("AdLtvEventIncrements", "0.05")));
  }
}

TEST_F(RemoteConfigTest, AServiceThatCannotActivateOrStartLeavesTheLocalTable) {
  for (const bool starts : {true, false}) {
    SCOPED_TRACE(starts);
    // Relaunch instead of NextLaunch, which would provide all the local services. Here the remote
    // config service is the stubborn one on the first pass and absent on the second.
    Relaunch();
    Provide<services::IAnalyticsService>(std::make_unique<services::LocalAnalyticsService>());
    Resources::Add(RemoteConfiguration::kPath,
                   RemoteConfiguration{{{"price", "3", RemoteVariableType::Int}}});
    RegisterModules();
    RemoveResource("Initializers/Social");
    RemoveResource("AnalyticsProviders/Social");
    if (starts) Provide<services::IRemoteConfigService>(std::make_unique<StubbornService>());
    Start();
    // The module finishes in both cases, so that modules waiting for it are not held up.
    EXPECT_TRUE(Remote().IsInitalized() && Finished(MoskModuleKey::RemoteConfigManager));
    EXPECT_EQ(Remote().GetInt("price", 0), 3);
  }
  EXPECT_EQ(TimesLogged("Activate task faulted with: the disk is full"), 1);
  EXPECT_EQ(TimesLogged("configuration found in project. Can't start"), 1);
  EXPECT_THAT(UserProperty(analytics, "last_rc_fetch"), IsEmpty());
}

}  // namespace
}  // namespace tuppence::mosk
