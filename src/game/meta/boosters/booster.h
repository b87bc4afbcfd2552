#pragma once

#include "engine/graphics/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/booster_type.h"

namespace tuppence {

class Board;
class Level;

// A booster's button: locked below its level, then showing the player's stock, or a plus that leads to more.
class Booster final : public Component {
 public:
  void Awake() override;
  void Start() override;

  // Shows the stock, and whether the button may be used.
  void Refresh();
  // The same, with a pulse of the icon for a stock that has changed.
  void RefreshWithPulse();
  // The two under the name they are known by: unless `isInit`, the icon pulses.
  void UpdateButton(bool isInit);
  // False greys the button out, for a booster that the board has no use for just now.
  void SetAvailable(bool available);
  // Out of the way of the coin picker's banner.
  void SetHidden(bool hidden);
  void OnBoosterClick();

  Handle<Board> board;  // the board that it helps
  Handle<Level> level;  // whose row of buttons makes way for the coin picker
  BoosterType type = BoosterType::ExtraBuffer;
  int unlockLevel = 1;
  Handle<Button> button;
  Handle<Animator> animator;  // with the triggers "Hidden", "Revealed", "Disabled" and "Normal"
  Handle<Image> boosterIcon;
  Handle<SceneObject> lockPanel;
  Handle<Text> lockLevelText;
  Handle<SceneObject> countPanel;
  Handle<Text> countText;
  Handle<SceneObject> plusIcon;
  Handle<ParticleSystem> sparklePS;

 private:
  bool isUsable() const;
  void Use();

  bool available_ = true;
  bool hidden_ = false;
};

}  // namespace tuppence
