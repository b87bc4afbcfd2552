/*
 * Builds two popups that announce something: a newly unlocked feature, and a hard level. Each adds
 * its component to the root first, hangs a panel in the column that the backdrop returns, and
 * hands that panel to the component as insideBgr. The texts and the icon that vary are left empty
 * and reached through the component's fields.
 */
#include "content/meta/flourishes.h"
#include "content/meta/meta_content.h"
#include "content/ui/kit.h"
#include "content/ui/popup_frame.h"
#include "content/ui/theme.h"
#include "game/meta/level/hard_level_popup.h"
#include "game/meta/result/new_feature_popup.h"

namespace tuppence {

void BuildNewFeaturePopup(SceneObject& root) {
  auto& popup = root.Add<NewFeaturePopup>();
  const auto panel = AddGroup(AddPopupBackdrop(popup).second, "Panel");
  popup.insideBgr = panel;

  const auto prize = AddGroup(panel, "Prize").Size(560).At(0, 90);
  AddImage(prize, "Glow", "fx/glow").Size(1300).Tint(Palette::kBlue.WithAlpha(0.8f));
  AddSunburst(prize, 720, Palette::kOrange);
  // The cream disc comes after the gold circle and covers all but a rim of (520 - 484) / 2 = 18
  // units.
  AddImage(prize, "Rim", "ui/circle").Tint(Palette::kGold).Size(520);
  AddImage(prize, "Disc", "ui/circle").Tint(Palette::kCream).Size(484);
  // Has no sprite yet; the popup holds the Image so that one can be set later.
  popup.icon = AddGroup(prize, "Icon").Size(370).Add<Image>();
  AddSparkles(prize, 6);

  const auto ribbon = AddPlate(panel, "Ribbon", Plate::kOrangeRibbon, "New Feature!", TextLook::kTitle)
                          .Size(720, 166)
                          .At(0, 570);
  const auto name = AddText(panel, "Name", "", TextLook::kDisplay).Size(940, 130).At(0, -340);
  popup.nameText = name;
  const auto close = AddButton(panel, "Close", Plate::kGreen, "Let's Go!").Size(480, 150).At(0, -530);
  close.OnClick(popup, &NewFeaturePopup::HideScreen);
  AddEntrance(root, {ribbon, prize, name, close});
}

void BuildHardLevelPopup(SceneObject& root) {
  auto& popup = root.Add<HardLevelPopup>();
  const auto panel = AddGroup(AddPopupBackdrop(popup).second, "Panel");
  popup.insideBgr = panel;
  AddImage(panel, "Glow", "fx/glow").Size(1300).Tint(Palette::kRed.WithAlpha(0.7f)).At(0, 120);
  AddSunburst(panel, 660, Palette::kOrange).At(0, 150);
  AddImage(panel, "Icon", "icon/hard").Size(340).At(0, 170);
  // The wording is fixed and no button is added, so this popup needs no fields beyond insideBgr.
  AddPlate(panel, "Ribbon", Plate::kRedRibbon, "HARD LEVEL", TextLook::kDisplay).Size(860, 210).At(0, -110);
}

}  // namespace tuppence
