/*
 * Turns rewards into flights, each with its debt incurred before anything is launched, so the
 * amount is already stored while the objects are in the air. Coins are paid for by the shower, the
 * heart by its own landing callback.
 */
#include "engine/scene/resources.h"
#include "game/foundation/current_game.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"
#include "game/meta/hud/main_hud.h"
#include "game/meta/hud/money_bar.h"
#include "game/meta/level/level.h"
#include "game/meta/lives/life.h"
#include "game/meta/result/result_popup.h"
#include "game/widgets/floating_text.h"

namespace tuppence {

void Level::ShowFloatingText(std::string_view text, Vec3 position) {
  const Handle<ResultPopup> result = ResultPopup::ActivePopup;
  SceneObject& parent = result && result->isActive() ? result->object() : mainHUD->object();
  auto& floating = Instantiate<FloatingText>(Resources::Load("FloatingText"), &parent);
  floating.object().SetPosition(position);
  floating.InitText(text);
}

void Level::SpawnCoins(int amount) {
  // The number of coins shown does not depend on the amount: 5 or 500 both fly as 20. Landings
  // only drive the money bar.
  flights->Shower({.debts = {Debt::Incur(Goods::Coins, amount)},
                   .coinCount = 20,
                   .interval = 0.04f,
                   .scatter = 226,
                   .to = money->iconRect->position(),
                   .onLanding = [bar = money] {
                     bar->MoneyAdded();
                     bar->CoinLanded.Raise();
                   }});
}

void Level::SpawnHeart() {
  // Owes the full count whatever the player holds, so LivesAreFull in the lives widget is true
  // while the heart still flies.
  const Debt refill = Debt::Incur(Goods::Lives, CurrentGame::kMaxLives);
  const Flight flight{.to = life->heartInfinity->position(), .seconds = 0.5f};
  flights->Launch(gameConfig().heartPrefab, flight, [refill, life = life] {
    refill.Pay();
    // Zero marks that no wait for a life is running.
    Life::SetLastLifeSpentTime(0);
    life->lifePS->Play();
    Sounds::Play(SoundType::LifeAdded);
  });
}

}  // namespace tuppence
