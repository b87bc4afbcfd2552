#pragma once

#include "engine/scene/component.h"
#include "game/meta/hud/settings_popup.h"
#include "game/meta/shop/iap_popup.h"
#include "game/meta/shop/no_ads_popup.h"

namespace tuppence {

// The root of the interface that stays on screen during play.
class MainHUD final : public Component {
 public:
  void IAPButtonClicked() { IAPPopup::Show("store_button"); }
  void NoAdsButtonClicked() { NoAdsPopup::Show(/*isForced=*/false); }
};

// The HUD's settings button.
class Settings final : public Component {
 public:
  void SettingsButtonClicked() { SettingsPopup::Show(); }
};

}  // namespace tuppence
