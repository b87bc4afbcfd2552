#pragma once

#include "engine/scene/component.h"

namespace tuppence {

// The HUD's restart button.
class Restart final : public Component {
 public:
  // Costs a life. Before the first move there is nothing to restart; once the level's end is certain, the
  // result screen follows instead.
  void RestartButtonClicked();
};

}  // namespace tuppence
