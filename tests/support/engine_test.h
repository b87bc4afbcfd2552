#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "engine/core/global.h"
#include "engine/core/guard.h"
#include "engine/io/curl_transport.h"
#include "engine/runtime/engine.h"
#include "support/log_capture.h"

namespace tuppence {

// A test with a running engine on a simulated device. It fails if the engine catches an error.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() { Relaunch(); }
  void TearDown() override { EXPECT_EQ(CaughtErrorCount(), expectedErrors); }

  // Ends the run and starts another on `platform`.
  void Relaunch() {
    engine.reset();
    engine.emplace(platform);
    Provide<WebTransport>(std::make_unique<CurlTransport>(CurlTransport::kSimulationPatience));
  }

  void RunFrames(long count) {
    for (long i = 0; i < count; ++i) engine->Frame(kFrame);
  }
  void RunFor(double seconds) { RunFrames(std::lround(seconds / kFrame)); }

  LogCapture log;
  Platform platform{.assetDir = InstalledAssetDir()};
  std::optional<Engine> engine;
  int expectedErrors = 0;
};

}  // namespace tuppence
