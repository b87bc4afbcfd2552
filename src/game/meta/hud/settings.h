#pragma once

#include "game/meta/hud/settings_popup.h"

namespace tuppence {

// The HUD's settings button.
class Settings final : public Component {
 public:
  void SettingsButtonClicked() { SettingsPopup::Show(); }
};

}  // namespace tuppence
