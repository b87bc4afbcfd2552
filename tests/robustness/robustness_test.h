#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "fuzz/tour.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"
#include "support/temp_dir.h"

namespace tuppence {

// The tour throws at a caught error or a dead end, which fails the test.
class RobustnessTest : public testing::Test {
 protected:
  RobustnessTest() {
    Log::SetThreshold(Log::Severity::Error);
    fuzz::StoreSeasonedPlayer();
  }

  void SetRemoteConfig(std::string_view text) {
    game.options.content.remoteConfig = folder.path() / "remote.json";
    WriteFileAtomically(game.options.content.remoteConfig, text);
  }

  TempDir folder;
  fuzz::Rig game{folder.path()};
};

}  // namespace tuppence
