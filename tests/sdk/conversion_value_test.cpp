/*
 * Sends conversion value requests to a local server and checks the body, the retries and how
 * answers are read. Connect builds a fresh service for an address, and Ask sends one request, runs
 * the engine for a second and returns the answers it got. A failure is an answer without a value,
 * given once after the last attempt. The final test needs no server, as it looks only at the value
 * set by Init.
 */
#include <atomic>

#include "engine/core/time.h"
#include "sdk/conversion_value/editor_conversion_value_service.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace Cardell::Vantry::ConversionValue {
namespace {

using namespace tuppence;
using namespace std::chrono_literals;
using Answer = ConversionValueService::Answer;
using Reply = LoopbackServer::Reply;

class ConversionValueTest : public EngineTest {
 protected:
  EditorConversionValueService& Connect(std::string url) {
    // The install time lies 90 seconds before the test clock, which gives the 90 in the expected
    // body. Replacing the optional's content destroys the service of an earlier call.
    return service.emplace(tracking,
                           ConversionValueServiceConfig{Time::utcNow() - 90s, std::move(url), "GB"});
  }

  std::vector<Answer> Ask(std::string url) {
    std::vector<Answer> answers;
    // The callback fills a local list, so the answer has to come within the second run below.
    Connect(std::move(url)).SendConversionValueRequest(1.5f, [&](const Answer& answer) {
      answers.push_back(answer);
    });
    RunFor(1);
    return answers;
  }

  std::shared_ptr<AttService> tracking = std::make_shared<AttService>();
  std::optional<EditorConversionValueService> service;
};

TEST_F(ConversionValueTest, PostsTheRecordAgainAfterAFailureAndAppliesTheAnswer) {
  // The handler runs on the server's thread, hence the atomic counter. The first request gets 500,
  // the second 200.
  std::atomic<int> attempts = 0;
  const LoopbackServer server([&](const LoopbackServer::Request&) {
    return Reply{++attempts == 1 ? 500 : 200, R"({"conversionValue": 17, "conversionValueCoarse": "high"})"};
  });
  tracking->SetIsUserTrackingLimited(true);
  const auto answers = Ask(server.url("/value"));

  ASSERT_EQ(answers.size(), 1);
  EXPECT_EQ(answers[0].value().ToString(), "conversionValue: 17, conversionValueCoarse: high");
  EXPECT_EQ(service->conversionValue, 17);
  ASSERT_EQ(server.requests().size(), 2);
  auto request = server.requests().back();
  EXPECT_EQ(request.method + request.headers["Content-Type"], "POSTapplication/json");
  EXPECT_EQ(request.body,
            R"({"gameBundleId":"local.application","platform":"ios","country":"GB","trackingLimited":true,)"
            R"("firstOpenTime":1768478310,"secondsSinceInstall":90,"accumulatedRevenue":1.5})");
}

TEST_F(ConversionValueTest, EveryKindOfFailureEndsInOneEmptyAnswerAfterThreeAttempts) {
  // Only status 200 counts as success, so even 201 fails. The last two numbers do not fit an int:
  // 2147483648 is one above its maximum, and the other would turn into -1 if it were simply cut
  // down.
  const Reply replies[] = {{500, "{}"},
                           {201, "{}"},
                           {200, "<html>"},
                           {200, "[]"},
                           {200, R"({"conversionValue": "17"})"},
                           {200, R"({"conversionValue": 2147483648})"},
                           {200, R"({"conversionValue": 18446744073709551615})"}};
  for (const Reply& reply : replies) {
    const LoopbackServer server(reply);
    const auto answers = Ask(server.url());
    EXPECT_TRUE(answers.size() == 1 && !answers[0]) << reply.status << reply.body;
    EXPECT_EQ(server.requests().size(), 3);
  }
  // An address that cannot be used must end in the same single empty answer.
  const auto answers = Ask("not a URL");
  EXPECT_TRUE(answers.size() == 1 && !answers[0]);
}

// Both references must outlive the routine, which is suspended until the request is finished. The
// result is written only after that.
Routine AwaitValue(ConversionValueService& service, Answer& result) {
  Answer answer;
  co_await service.SendConversionValueRequestAsync(0, answer);
  result = answer;
}

TEST_F(ConversionValueTest, ARoutineCanAwaitTheAnswerWhoseKeysMayBeMissing) {
  const LoopbackServer server(Reply{.body = R"({"conversionValue": 3})"});
  Object host;
  Answer answer;
  StartRoutine(host, AwaitValue(Connect(server.url()), answer));
  RunFor(1);
  // A missing coarse value reads as empty text and does not make the answer a failure.
  EXPECT_EQ(answer.value().ToString(), "conversionValue: 3, conversionValueCoarse: ");
}

TEST_F(ConversionValueTest, TheRevenueGoesInItsShortestFormAndEveryIntValueComesBack) {
  const LoopbackServer server(Reply{.body = R"({"conversionValue": -2147483648})"});
  std::vector<Answer> answers;
  Connect(server.url()).SendConversionValueRequest(0.1f, [&](const Answer& answer) {
    answers.push_back(answer);
  });
  RunFor(1);
  // Widening 0.1f to double would print 0.10000000149011612, so the float must be written in its
  // own shortest form.
  EXPECT_THAT(server.requests().at(0).body, testing::EndsWith(R"("accumulatedRevenue":0.1})"));
  ASSERT_EQ(answers.size(), 1);
  EXPECT_EQ(answers[0].value().conversionValue, std::numeric_limits<int>::min());
}

TEST_F(ConversionValueTest, OnlyAFirstSessionAppliesTheValueOfTheInstallDay) {
  // 108 hours after the epoch is noon on Monday, 5 January 1970, and gives 0; 132 hours is noon on
  // Tuesday and gives 1. Without a first session the -1 set beforehand must stay.
  const std::tuple<std::chrono::hours, bool, int> cases[] = {
      {108h, true, 0}, {132h, true, 1}, {132h, false, -1}};
  for (const auto& [sinceEpoch, firstSession, expected] : cases) {
    EditorConversionValueService editor(tracking, {TimePoint(sinceEpoch), "", "", firstSession});
    editor.conversionValue = -1;
    editor.Init();
    EXPECT_EQ(editor.conversionValue, expected);
  }
}

}  // namespace
}  // namespace Cardell::Vantry::ConversionValue
