/*
 * Builds the settings popup: a switch each for sound and vibration, a privacy button and a version
 * line. The switches are image buttons whose clicks go to SettingsPopup, which also holds the
 * sprites for both positions. The privacy note is shown and hidden right here, by a handler of its
 * own.
 */
#include "game/meta/hud/settings_popup.h"

#include "content/meta/meta_content.h"
#include "content/ui/kit.h"
#include "content/ui/popup_frame.h"
#include "content/ui/theme.h"

namespace tuppence {
namespace {

constexpr std::string_view kPrivacyNote =
    "Tuppence has no accounts. Your progress and play statistics are stored on this device.";

// Returns the switch, which is the control of that name.
Element<Button> AddSwitchRow(SceneObject& panel, const std::string& name, std::string_view icon, float y) {
  // The row gets the suffix so that the plain name is left to the switch inside it.
  const auto row = AddWell(panel, name + "Row").Size(740, 156).Pin(Anchor::kTop, 0, y);
  const auto disc = AddImage(row, "Disc", "ui/circle").Tint(Palette::kBlue).Size(112).Pin(Anchor::kLeft, 84);
  AddImage(disc, "Icon", icon).Size(76);
  AddText(row, "Label", name, TextLook::kBody.Sized(54).Aligned(Anchor::kLeft)).Inset(166, 30, 230, 30);
  return AddImageButton(row, name, "ui/switch_on").Pin(Anchor::kRight, -122);
}

}  // namespace

void BuildSettingsPopup(SceneObject& root) {
  auto& popup = root.Add<SettingsPopup>();
  const PopupFrame frame =
      AddPopupFrame(popup, {.title = "Settings", .size = {880, 800}, .ribbon = Plate::kBlueRibbon});
  AddCloseButton(frame).OnClick(popup, &SettingsPopup::HideClass);

  // Off is at index 0 and on at index 1.
  popup.checkSprites = {Sprite("ui/switch_off"), Sprite("ui/switch_on")};
  popup.soundImage =
      AddSwitchRow(frame.panel, "Sound", "icon/sound", -220).OnClick(popup, &SettingsPopup::OnSoundClick);
  popup.vibrateImage = AddSwitchRow(frame.panel, "Vibration", "icon/vibrate", -398)
                           .OnClick(popup, &SettingsPopup::OnVibrateClick);

  // The note hangs wholly below the panel: with its centre at -90 and a height of 150, it covers
  // 15 to 165 units under the edge.
  const auto note =
      AddText(frame.panel, "PrivacyNote", kPrivacyNote, TextLook::kBody.Sized(38).Colored(kWhite))
          .Size(840, 150)
          .Pin(Anchor::kBottom, 0, -90)
          .Hidden();
  // A press runs both handlers. The second captures `note` by value, since the local is gone by
  // the time of a click.
  AddButton(frame.panel, "Privacy", Plate::kBlue, "Privacy Policy")
      .Size(540, 132)
      .Pin(Anchor::kBottom, 0, 206)
      .OnClick(popup, &SettingsPopup::OnPrivacyPolicyClick)
      .OnClick(popup, [note] { note.object().SetActive(!note.object().activeSelf()); });
  popup.versionText =
      AddText(frame.panel, "Version", "", TextLook::kCaption).Size(600, 48).Pin(Anchor::kBottom, 0, 88);
}

}  // namespace tuppence
