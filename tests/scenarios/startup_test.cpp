/*
 * Measures the game time from launch to the game scene when remote values are there, come late or
 * never come. Some tests let the loader run by itself, others put a splash in its place with
 * StartWithSplash. The server must be silenced before the game starts, and the journal or the log
 * then tells whether start-up gave up waiting.
 */
#include "content/content.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "sdk/core/mosk_core.h"
#include "support/journal_reader.h"
#include "support/loopback_server.h"
#include "support/scenario_test.h"

namespace tuppence {
namespace {

using testing::HasSubstr;
using testing::Not;

class Startup : public ScenarioTest {
 protected:
  // In game time, as the start-up screens count.
  double SecondsToGameScene() {
    game.WaitUntil([] { return Scenes::activeName() == kGameScene; });
    return Time::time();
  }

  void StartWithSplash() {
    game.Start();
    Resources::Add("GameLoader", Resources::Load("SplashScreen"));
    Scenes::Load(kLoaderScene);
  }

  // Points the game at a server that accepts the request but never replies, so start-up meets
  // silence and not an error.
  void SilenceRemoteConfig() {
    server.emplace(LoopbackServer::Reply{.neverArrives = true});
    game.options.content.remoteConfig = server->url();
  }

  std::size_t timeOuts() const {
    return EventParameters(dataDir() / "analytics.jsonl", "RemoteConfigTimedOut").size();
  }

  static constexpr double kSlack = 0.2;
  std::optional<LoopbackServer> server;
};

TEST_F(Startup, TheLoaderEndsWithItsSplashWhenRemoteValuesAreThere) {
  game.Start();
  EXPECT_NEAR(SecondsToGameScene(), 2, kSlack);
  EXPECT_EQ(timeOuts(), 0u);
}

TEST_F(Startup, TheLoaderEndsAsSoonAsLateValuesArrive) {
  SilenceRemoteConfig();
  game.Start();
  game.Wait(3);
  // No reply will come, so the event is raised by hand. Three seconds lies between the normal end
  // at 2 and the time-out at 5.
  mosk::MoskCore::remoteConfigManager().Initialized.Raise();
  EXPECT_NEAR(SecondsToGameScene(), 3, kSlack);
  EXPECT_EQ(timeOuts(), 0u);
}

TEST_F(Startup, TheLoaderGivesUpOnASilentServerAndSaysSo) {
  SilenceRemoteConfig();
  game.Start();
  EXPECT_NEAR(SecondsToGameScene(), 5, kSlack);
  EXPECT_EQ(timeOuts(), 1u);
}

TEST_F(Startup, TheSplashEndsAtItsFirstCheck) {
  StartWithSplash();
  EXPECT_NEAR(SecondsToGameScene(), 2.5, kSlack);
  EXPECT_THAT(log.text(), Not(HasSubstr("REMOTE CONFIG NOT INITIALIZED!")));
}

TEST_F(Startup, TheSplashGivesUpAfterFiveChecks) {
  SilenceRemoteConfig();
  StartWithSplash();
  EXPECT_NEAR(SecondsToGameScene(), 6.5, kSlack);
  EXPECT_THAT(log.text(), HasSubstr("REMOTE CONFIG NOT INITIALIZED!"));
}

}  // namespace
}  // namespace tuppence
