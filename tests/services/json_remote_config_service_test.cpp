/*
 * Fetches from files and loopback servers, then activates, and checks both the outcome and the
 * price that results. Each FetchAndActivate call builds a new service and so acts as a launch; the
 * last good values pass between calls through the data folder.
 */
#include "services/remote_config/json_remote_config_service.h"

#include <sys/stat.h>

#include <fstream>

#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace tuppence::services {
namespace {

using Reply = LoopbackServer::Reply;

class JsonRemoteConfigTest : public EngineTest {
 protected:
  struct Launch {
    bool fetched = false;
    std::string price;
  };

  JsonRemoteConfigTest() { Global<Platform>().dataDir = folder.path(); }

  Launch FetchAndActivate(std::string source) {
    JsonRemoteConfigService service(std::move(source));
    Object owner;
    std::vector<bool> outcomes;
    service.Fetch({}, owner, [&](const auto& outcome) { outcomes.push_back(outcome.succeeded()); });
    // The answer may not arrive inside Fetch itself, and fetched values stay hidden until
    // Activate.
    EXPECT_THAT(outcomes, testing::IsEmpty());
    RunFor(20);
    EXPECT_EQ(service.GetValue("price").text, "");
    service.Activate(owner, [](const auto&) {});
    RunFrames(1);
    EXPECT_EQ(outcomes.size(), 1);
    return {outcomes.at(0), std::string(service.GetValue("price").text)};
  }

  std::string File(const char* name, const std::string& text) const {
    std::ofstream(folder.path() / name) << text;
    return folder.path() / name;
  }

  TempDir folder;
};

TEST_F(JsonRemoteConfigTest, FetchesFromAServerAFileOrNowhere) {
  const LoopbackServer server(Reply{.body = R"({"price": 9})"});
  EXPECT_THAT(FetchAndActivate(server.url("/config")), testing::FieldsAre(true, "9"));
  EXPECT_THAT(FetchAndActivate(File("good", R"({"price": "ten"})")), testing::FieldsAre(true, "ten"));
  // An empty source succeeds with no values and replaces "ten", so the failure after it has
  // nothing to fall back on.
  EXPECT_THAT(FetchAndActivate(""), testing::FieldsAre(true, ""));
  EXPECT_THAT(FetchAndActivate(File("bad", "")), testing::FieldsAre(false, ""));
}

TEST_F(JsonRemoteConfigTest, EveryBadSourceFailsAndLeavesTheLastGoodValues) {
  FetchAndActivate(File("good", R"({"price": 9})"));
  // Valid JSON padded past the limit, so only its size can refuse it.
  const std::string huge = R"({"price": 1})" + std::string(JsonRemoteConfigService::kLargestFile, ' ');
  const std::string pipe = folder.path() / "pipe";
  // Opening a pipe that has no writer blocks an ordinary read, so the service must refuse this
  // source without waiting on it.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const LoopbackServer refusing(Reply{.status = 503, .body = R"({"price": 1})"});
  const LoopbackServer flooding(Reply{.body = huge});
  const LoopbackServer silent(Reply{.neverArrives = true});

  // Where a bad source holds a price number it is 1, so a 9 shows that the saved value was used.
  for (const std::string& source :
       {File("cut", R"({"price": 1)"), File("list", "[1]"), File("huge", huge),
        File("deep", R"({"price":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}"), pipe,
        folder.path().string(), pipe + "-absent", refusing.url(), flooding.url(), silent.url()}) {
    EXPECT_THAT(FetchAndActivate(source), testing::FieldsAre(false, "9")) << source;
  }
}

}  // namespace
}  // namespace tuppence::services
