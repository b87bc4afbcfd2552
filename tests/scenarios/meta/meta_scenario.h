#pragma once

#include "game/foundation/current_game.h"
#include "game/meta/level/level.h"
#include "support/journal_reader.h"
#include "support/scenario_test.h"
#include "support/small_level.h"

namespace tuppence {

// A player past the tutorial, on a level number that unlocks and announces nothing.
class MetaScenario : public ScenarioTest {
 protected:
  static constexpr int kLevel = 20;
  static constexpr int kMoney = 1000;
  static constexpr int kWinningCell = 15;
  static constexpr int kSecondsPerLife = 1800;

  // One tap on kWinningCell wins it, and clearing cells 0 and 1 overflows the holders.
  static LevelData PlainLevel() {
    return SmallLevel("R", {{0, "5B 5G 5Y"}, {1, "5P 5O"}, {kWinningCell, "15R"}});
  }

  MetaScenario() {
    Prefs::Set("FtueDone", 1);
    Level::SetSelectedIndex(kLevel);
    CurrentGame::SetMoney(kMoney);
  }

  void Play(LevelData level = PlainLevel()) {
    game.PlayLevel(std::move(level));
    game.Settle();
  }
  void Win() { TapAndSettle({kWinningCell}); }
  void Lose() { TapAndSettle({0, 0, 0, 1, 1}); }

  // Waits for the scene to be loaded afresh.
  void AwaitNextScene() {
    const Handle<Level> leaving = Level::Instance;
    game.WaitUntil([&] { return !leaving; }, "the scene to end");
    game.Settle();
  }

  // Starts again from what is on disk at this moment, as after a crash.
  void KillAndRelaunch() {
    const auto snapshot = folder.path() / "killed";
    std::filesystem::copy(game.options.dataDir, snapshot, std::filesystem::copy_options::recursive);
    game.options.dataDir = snapshot;
    Relaunch();
  }

  // Long enough to earn the reward, or not.
  void WatchAdvert(bool toTheEnd) {
    game.Click("WatchAdvert");
    game.Wait(toTheEnd ? 6 : 1);
    game.Click("CloseAdvert");
    game.Wait(0.1);
  }

  nlohmann::json board() const { return game.State()["board"]; }
  std::vector<nlohmann::json> Events(std::string_view name) const {
    return EventParameters(game.options.dataDir / "analytics.jsonl", name);
  }
  Names LevelEndReasons() const {
    Names reasons;
    for (const auto& event : Events("level_end")) reasons.push_back(event["reason"]);
    return reasons;
  }
};

}  // namespace tuppence
