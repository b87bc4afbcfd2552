#pragma once

#include "engine/core/event.h"
#include "engine/graphics/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace tuppence {

// A coin counter, whose figure chases the player's balance.
class MoneyBar final : public Component {
 public:
  void Awake() override { ShowBalance(); }
  void Update() override;

  // At once, without counting.
  void ShowBalance();
  // The effect of one flying coin's arrival.
  void MoneyAdded();
  void IAPButtonClicked();

  // A coin of Level::SpawnCoins has reached this counter; a popup's own counter may want to join in.
  Event<> CoinLanded;

  Handle<Text> moneyText;
  Handle<ParticleSystem> moneyPS;
  Handle<SceneObject> iconRect;

 private:
  void Display(int amount);

  int virtualMoney_ = 0;
  Tween tween_;
};

}  // namespace tuppence
