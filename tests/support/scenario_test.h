#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/io/prefs.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace tuppence {

// Plays the whole game over a fresh data folder, and fails if the engine ever catches an error. Store
// preferences and set game.options first, then call game.Start() or game.PlayLevel().
class ScenarioTest : public testing::Test {
 protected:
  using Names = std::vector<std::string>;

  void TearDown() override {
    game.Quit();
    // The log also has the errors of a run's last moments, which no count outlives.
    const std::string text = log.text();
    EXPECT_EQ(text.find("Caught in "), std::string::npos) << text.substr(text.find("Caught in "), 200);
  }

  // Quits, lets the time pass, and starts again over the same data folder.
  void Relaunch(double secondsAway = 0) {
    game.Quit();
    game.AdvanceClock(secondsAway);
    game.Start();
    game.Settle();
  }

  void TapAndSettle(std::initializer_list<int> cells) {
    for (const int cell : cells) {
      game.Tap(cell);
      game.Settle();
    }
  }

  Names popups() const { return game.State()["popups"]; }
  Names controls() const { return game.State()["controls"]; }
  bool CanPress(std::string_view name) const { return std::ranges::count(controls(), name) > 0; }

  std::filesystem::path dataDir() const { return folder.path() / "data"; }
  std::filesystem::path levelsDir() const { return folder.path() / "levels"; }

  LogCapture log;
  TempDir folder;
  Driver game{{.dataDir = dataDir(), .content = {.levelsDir = levelsDir()}}};
};

}  // namespace tuppence
