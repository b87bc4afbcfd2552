#pragma once

#include "engine/scene/component.h"
#include "game/meta/hud/open_shop.h"

namespace tuppence {

// The root of the interface that stays on screen during play.
class MainHUD final : public Component {
 public:
  void IAPButtonClicked() { OpenShop("store_button"); }
};

}  // namespace tuppence
