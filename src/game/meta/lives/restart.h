#pragma once

#include "engine/scene/component.h"

namespace tuppence {

// The HUD's restart button.
class Restart final : public Component {
 public:
  // Costs a life. Before the first move there is nothing to restart.
  void RestartButtonClicked();
};

}  // namespace tuppence
