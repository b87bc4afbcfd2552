#pragma once

#include "content/ui/element.h"
#include "game/meta/hud/money_bar.h"
#include "game/meta/lives/life.h"

namespace tuppence {

class Level;

// From the top of a screen's column to the middle of the top bar.
inline constexpr float kTopBarY = -78;

// Each takes its place in the top bar, so that a popup's lies exactly over the HUD's. Unless `leadsToShop` is
// cleared, they are the controls "Lives" and "Coins". A lives widget works with the level's.
Element<Life> AddLifeWidget(SceneObject& column, Level& level, bool leadsToShop = true);
Element<MoneyBar> AddMoneyBar(SceneObject& column, bool leadsToShop = true);

}  // namespace tuppence
