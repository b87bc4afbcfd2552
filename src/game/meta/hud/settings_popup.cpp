/*
 * Shows the sound and vibration settings and flips them on a click. The popup keeps no copy:
 * ShowSwitches reads CurrentGame again after each change.
 */
#include "game/meta/hud/settings_popup.h"

#include "engine/core/global.h"
#include "engine/core/platform.h"
#include "game/foundation/current_game.h"
#include "game/foundation/sounds.h"

namespace tuppence {

void SettingsPopup::Show() {
  auto& popup = Create<SettingsPopup>("SettingsPopup");
  Sounds::Play(SoundType::Button);
  popup.versionText->SetText(Global<Platform>().version);
  popup.ShowSwitches();
  popup.Open({.fromScale = 0.9f});
}

void SettingsPopup::ShowSwitches() {
  // The bool serves as the index: false picks the off sprite at 0, true the on sprite at 1.
  soundImage->sprite = checkSprites[CurrentGame::soundFx()];
  vibrateImage->sprite = checkSprites[CurrentGame::vibrate()];
}

void SettingsPopup::OnSoundClick() {
  // Played before the switch, so turning the sound off is still heard.
  Sounds::Play(SoundType::Button);
  CurrentGame::SetSoundFx(!CurrentGame::soundFx());
  ShowSwitches();
}

void SettingsPopup::OnVibrateClick() {
  CurrentGame::SetVibrate(!CurrentGame::vibrate());
  ShowSwitches();
  Sounds::Play(SoundType::Button);  // last, so that its vibration follows the new setting
}

void SettingsPopup::OnPrivacyPolicyClick() { Sounds::Play(SoundType::Button); }

void SettingsPopup::HideClass() {
  Sounds::Play(SoundType::Button);
  Close({.pausesUntilGone = true});
}

}  // namespace tuppence
