#pragma once

#include "engine/scene/component.h"

namespace tuppence {

class Board;
class Level;
class Life;

// The HUD's restart button.
class Restart final : public Component {
 public:
  // Costs a life. Before the first move there is nothing to restart; once the level's end is certain, the
  // result screen follows instead.
  void RestartButtonClicked();

  Handle<Level> level;  // the scene that it leaves
  Handle<Board> board;  // the level that it restarts
  Handle<Life> life;    // the lives that pay for it
};

}  // namespace tuppence
