/*
 * Lets the time service and the remote config fail in several ways while the tour plays through
 * the game. Most tests point both at one address, served by a local server or by a transport that
 * answers late on the simulated clock. The last test uses the time service alone and checks how
 * lives come back.
 */
#include <atomic>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/io/web_transport.h"
#include "fuzz/recovery.h"
#include "robustness/robustness_test.h"
#include "support/loopback_server.h"

namespace tuppence {
namespace {

using Reply = LoopbackServer::Reply;

// It does for both services.
constexpr const char* kSoundAnswer = R"({"time": "1700000000000", "level_order": "3,2,1"})";

// A real server cannot be slow by an exact number of simulated seconds.
struct SlowNetwork : WebTransport {
  struct LateAnswer : Transfer {
    explicit LateAnswer(double due) : due(due) {}
    std::optional<WebAnswer> Poll() override {
      // With a delay of 4, a request begun at 12 is pending until the clock reads 16, and every
      // poll from then on succeeds.
      if (Time::realTime() < due) return std::nullopt;
      return WebAnswer{WebResult::Success, 200, kSoundAnswer};
    }
    double due;
  };

  explicit SlowNetwork(double seconds) : seconds(seconds) {}
  std::unique_ptr<Transfer> Begin(const WebQuery&) override {
    return std::make_unique<LateAnswer>(Time::realTime() + seconds);
  }
  double seconds;
};

class UnreliableServices : public RobustnessTest {
 protected:
  void TourWithBothAt(const std::string& url) {
    game.options.content.timeUrl = game.options.content.remoteConfig = url;
    fuzz::StoreSeasonedPlayer();
    // Set after the player is stored, or the stored lives could replace it.
    CurrentGame::SetLives(0);
    fuzz::TakeTour(game);
  }
};

TEST_F(UnreliableServices, ThatAreDown) {
  // The server is gone at the end of this statement, so the copied address leads to nobody.
  const std::string closed = LoopbackServer(Reply{}).url();
  TourWithBothAt(closed);
  // This server lives until the tour returns. Its body is sound, so only the status tells of the
  // failure.
  TourWithBothAt(LoopbackServer(Reply{.status = 503, .body = kSoundAnswer}).url());
}

TEST_F(UnreliableServices, ThatAreSlow) {
  // While the loader waits, after it has given up, and after the request has.
  for (const double seconds : {4, 9, 1000}) {
    Provide<WebTransport>(std::make_unique<SlowNetwork>(seconds));
    TourWithBothAt("http://slow.invalid");
  }
}

TEST_F(UnreliableServices, ThatTalkNonsense) {
  const Reply replies[] = {
      {.body = "<html>Please log in\xff"},
      {.body = std::string(100000, '[')},
      {.body = R"(["time"])"},
      {.body = R"({"time": 9223372036854775807})"},
      {.status = 302, .headers = {{"Location", "/"}}},
  };
  for (const Reply& reply : replies) {
    // Cut short because one of the bodies is 100000 characters long.
    SCOPED_TRACE(reply.body.substr(0, 40));
    TourWithBothAt(LoopbackServer(reply).url());
  }
}

TEST_F(UnreliableServices, LivesComeBackAfterAnAnswerFromTheFarFuture) {
  // Atomic because the server's handler reads it while the test changes it. Declared before the
  // server, which refers to it.
  std::atomic<std::int64_t> seconds = 9000000000000;
  const LoopbackServer server([&](const LoopbackServer::Request&) {
    return Reply{.body = fmt::format(R"({{"time": "{}000"}})", seconds.load())};
  });
  game.options.content.timeUrl = server.url();
  CurrentGame::SetLives(2);
  game.Start();
  game.Settle();
  // The two times lie 2000 seconds apart, enough for one life, so 2 become 3. The far later time
  // before them must neither add lives nor hold this one back.
  for (const std::int64_t now : {1700000000, 1700002000}) {
    seconds = now;
    // Long enough for a new request, as the game asks for the time about every five seconds.
    game.Wait(6);
  }
  EXPECT_EQ(CurrentGame::lives(), 3);
}

}  // namespace
}  // namespace tuppence
