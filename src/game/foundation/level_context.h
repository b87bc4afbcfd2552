#pragma once

#include <string>

namespace tuppence {

// The attempt that is being played, as analytics tells of it. Level fills Global<LevelContext>().
struct LevelContext {
  int selectedLevelIdJson = 0;  // the level file's own id
  std::string timeStamp;        // names the attempt: its start in Unix seconds
  double levelStartTime = -1;   // until the first move

  // Whole seconds of game time since the first move.
  int secondsPlayed() const;

  // The level number that the player sees, from 1, however it is stored.
  static int selectedIndex();
  static void SetSelectedIndex(int index);
};

}  // namespace tuppence
