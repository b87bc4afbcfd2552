/*
 * Sends requests to servers on this machine and checks the answers, the kinds of failure, the
 * timeout and cancellation. A request is sent by a routine that resumes once a result is there,
 * while the test steps simulated frames. The transport in place at the start holds simulated time
 * back until the server answers, which makes the frame of arrival predictable. Tests with a silent
 * server replace it first, or they would wait for good.
 */
#include "engine/io/web_request.h"

#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace tuppence {
namespace {

using Reply = LoopbackServer::Reply;
using Result = WebRequest::Result;

class WebRequestTest : public EngineTest {
 protected:
  // Works on its own copy, which outlives the routine that sends it, and returns that copy with
  // the result filled in.
  WebRequest Sent(WebRequest request) {
    const RoutineHandle sending = StartRoutine(owner, request.Send());
    while (sending.isRunning()) RunFrames(1);
    return request;
  }

  // For servers that will not answer, so that the test does not wait for them.
  static void BeImpatient() { Provide<WebTransport>(std::make_unique<CurlTransport>()); }

  Object owner;
};

TEST_F(WebRequestTest, PostsAndHearsTheAnswerInTheNextSimulatedFrame) {
  const LoopbackServer server(Reply{.status = 201, .body = "made"});
  // The explicit length keeps the zero byte and what follows it.
  const std::string body("a\0b", 3);
  auto post = WebRequest::Post(server.url("/things"), body, "application/json");
  post.SetHeader("X-Key", "old");
  post.SetHeader("X-Key", "new");

  const WebRequest request = Sent(post);

  // However long the exchange really took, the game saw a single frame pass.
  EXPECT_EQ(Time::realTime(), kFrame);
  EXPECT_EQ(request.result(), Result::Success);
  EXPECT_EQ(request.responseCode(), 201);
  EXPECT_EQ(request.text(), "made");
  const auto seen = server.requests().at(0);
  EXPECT_EQ(seen.method + seen.path, "POST/things");
  EXPECT_EQ(seen.body, body);
  EXPECT_EQ(seen.headers.at("Content-Type"), "application/json");
  EXPECT_EQ(seen.headers.at("X-Key"), "new");
}

TEST_F(WebRequestTest, TellsFailuresApart) {
  const auto redirect = [](std::string to) { return Reply{.status = 302, .headers = {{"Location", to}}}; };
  const LoopbackServer good(Reply{.body = "ok"});
  const LoopbackServer moved(redirect(good.url()));
  // Redirects to itself without end, so the number of redirects followed must be limited.
  const LoopbackServer circular(redirect("/"));
  const LoopbackServer sly(redirect("file:///etc/passwd"));
  const LoopbackServer broken(Reply{.status = 503});
  // One byte more than the largest answer accepted.
  const LoopbackServer huge(Reply{.body = std::string(CurlTransport::kLargestAnswer + 1, 'x')});
  const LoopbackServer untrusted(Reply{.body = "secret"}, LoopbackServer::Scheme::SelfSignedHttps);
  // The server is destroyed at the end of this statement, which leaves an address where nobody
  // listens.
  const std::string closed = LoopbackServer(Reply{}).url();

  const std::pair<std::string, Result> cases[] = {
      {moved.url(), Result::Success},        {circular.url(), Result::ConnectionError},
      {sly.url(), Result::ConnectionError},  {"file:///etc/passwd", Result::ConnectionError},
      {broken.url(), Result::ProtocolError}, {huge.url(), Result::DataProcessingError},
      {closed, Result::ConnectionError},     {untrusted.url(), Result::ConnectionError},
      {"", Result::ConnectionError}};
  for (const auto& [url, result] : cases) {
    const WebRequest request = Sent(WebRequest::Get(url));
    EXPECT_EQ(request.result(), result) << url;
    // A failed request shows no text, even where the server sent a body, as the huge and the
    // untrusted one do.
    EXPECT_EQ(request.text(), result == Result::Success ? "ok" : "") << url;
    EXPECT_EQ(request.error().empty(), result == Result::Success) << url;
  }
  EXPECT_THAT(Sent(WebRequest::Get(untrusted.url())).error(), testing::HasSubstr("certificate"));
}

TEST_F(WebRequestTest, TimesOutOnASilentServerEvenWhileTheGameIsStopped) {
  const LoopbackServer server(Reply{.neverArrives = true});
  BeImpatient();
  // Stops scaled time, so the timeout has to count real time.
  Time::SetScale(0);

  EXPECT_EQ(Sent(WebRequest::Get(server.url())).result(), Result::ConnectionError);
  EXPECT_NEAR(Time::realTime(), WebRequest::kTimeoutSeconds, 2 * kFrame);
}

Routine Fetch(std::string url) {
  auto request = WebRequest::Get(url);
  co_await request.Send();
  // Reached only if the routine resumes after its request; a cancelled routine is dropped at the
  // co_await.
  ADD_FAILURE() << "the request was not cancelled";
}

TEST_F(WebRequestTest, IsCancelledWithItsRoutineOrTheRun) {
  const LoopbackServer server(Reply{.neverArrives = true});
  const RoutineHandle first = StartRoutine(owner, Fetch(server.url()));
  // The first request is under way by now, and the second goes through the new transport. One is
  // then cancelled by its routine, the other by the relaunch.
  BeImpatient();
  StartRoutine(owner, Fetch(server.url()));
  first.Stop();
  RunFrames(3);
  Relaunch();
  // Past the timeout, a request that was still alive would have failed and resumed its routine.
  RunFor(WebRequest::kTimeoutSeconds + 1);
}

}  // namespace
}  // namespace tuppence
