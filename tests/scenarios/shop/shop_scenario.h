#pragma once

#include <algorithm>

#include "engine/io/files.h"
#include "scenarios/meta/meta_scenario.h"

namespace tuppence {

class ShopScenario : public MetaScenario {
 protected:
  void Press(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      game.Click(name);
      game.Settle();
      game.Wait(0.1);
    }
  }

  // From the top of the open shop, with the wheel.
  void ScrollTo(std::string_view offer) {
    game.Move(Vec2(game.options.screenSize()) / 2.f);
    game.TurnWheel(100);
    game.Wait(1);
    for (int notch = 0; notch < 100 && !CanPress(offer); ++notch) game.TurnWheel(-1);
    game.Wait(1);
  }

  // Returns in the frame of the purchase.
  void Buy(std::string_view offer) {
    ScrollTo(offer);
    Press({offer});
    game.Click("ConfirmPurchase");
  }

  void SetRemoteValues(const nlohmann::json& values) {
    game.options.content.remoteConfig = folder.path() / "remote.json";
    WriteFileAtomically(game.options.content.remoteConfig, values.dump());
  }
};

}  // namespace tuppence
