/*
 * Declares the settings popup, whose static Show creates and opens it, and whose click handlers
 * change the stored settings and then redraw both switches.
 */
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/widgets/popup.h"

namespace tuppence {

class SettingsPopup final : public Popup {
 public:
  static void Show();

  void OnSoundClick();
  void OnVibrateClick();
  void OnPrivacyPolicyClick();
  void HideClass();

  std::array<Sprite, 2> checkSprites;  // off, on
  Handle<Image> soundImage;
  Handle<Image> vibrateImage;
  Handle<Text> versionText;

 private:
  void ShowSwitches();
};

}  // namespace tuppence
