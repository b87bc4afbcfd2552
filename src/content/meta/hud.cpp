/*
 * Builds the HUD under one root object and hands its live parts to the level, which is how other
 * code reaches them. AddHud writes the MainHUD, the life widget, the level's name, the hard badge
 * and the money bar into the Level's fields. The out-of-lives, result and shop popups copy some of
 * those fields while they are built, so the HUD has to exist before them.
 */
#include "content/meta/counters.h"
#include "content/meta/meta_content.h"
#include "content/ui/kit.h"
#include "engine/ui/canvas_order.h"
#include "game/meta/hud/main_hud.h"
#include "game/meta/level/level.h"
#include "game/meta/lives/restart.h"
#include "game/meta/shop/no_ads_button.h"

namespace tuppence {
namespace {

// Hangs below the level's name, and grows from nothing when it is called for.
Element<Image> AddHardBadge(SceneObject& column) {
  const auto badge = AddImage(column, "HardBadge", Plate::kRed.sprite).Size(210, 66);
  badge->spriteScale = 0.6f;
  AddImage(badge, "Icon", "icon/hard").Size(62).Pin(Anchor::kLeft, 32, 5);
  AddText(badge, "Label", "HARD", TextLook::kSmall.Sized(36).Outlined(Plate::kRed.outline))
      .Inset(62, 0, 12, 8);
  // Hidden and scaled to zero: showing it takes both activating the object and scaling it up.
  return badge.Pin(Anchor::kTop, 0, kTopBarY - 70).Scale(0).Hidden();
}

// They hang below the settings button.
void AddShopButtons(MainHUD& hud, SceneObject& column) {
  // Pins place centres. These two are 110 apart and 104 and 96 high, which leaves a gap of 10.
  AddImageButton(column, "Shop", "icon/shop")
      .Size(104)
      .Pin(Anchor::kTop, 468, kTopBarY - 116)
      .OnClick(hud, &MainHUD::IAPButtonClicked);
  AddImageButton(column, "NoAds", "icon/no_ads")
      .Size(96)
      .Pin(Anchor::kTop, 468, kTopBarY - 226)
      .OnClick(hud, &MainHUD::NoAdsButtonClicked)
      .Add<NoAdsButton>();
}

}  // namespace

void AddHud(Level& level) {
  SceneObject& root = SceneObject::Create("MainHUD");
  const auto column = AddScreen(root, CanvasOrder::kHud);
  level.mainHUD = root.Add<MainHUD>();

  level.life = AddLifeWidget(column, level);
  Restart& restart = root.Add<Restart>();
  // Restart gets level.life as it stands now, so the life widget above has to be made first.
  restart.level = level;
  restart.board = level.board;
  restart.life = level.life;
  AddIconButton(column, "Restart", Plate::kBlue, "icon/restart")
      .Pin(Anchor::kTop, -203, kTopBarY)
      .OnClick(restart, &Restart::RestartButtonClicked);
  // Size and Pin act on the plate; Inner then moves on to its label, so levelText is the text.
  level.levelText = AddPlate(column, "LevelName", Plate::kPill, "", TextLook::kLabel.Sized(52))
                        .Size(292, 98)
                        .Pin(Anchor::kTop, 0, kTopBarY)
                        .Inner<Text>();
  level.hardRect = AddHardBadge(column);
  level.money = AddMoneyBar(column);
  AddIconButton(column, "Settings", Plate::kBlue, "icon/settings")
      .Pin(Anchor::kTop, 468, kTopBarY)
      .OnClick(root.Add<Settings>(), &Settings::SettingsButtonClicked);

  AddShopButtons(*level.mainHUD, column);
  AddBoosterButtons(level, column);
}

}  // namespace tuppence
