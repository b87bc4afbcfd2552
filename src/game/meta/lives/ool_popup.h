#pragma once

#include "engine/ui/text.h"
#include "game/widgets/popup.h"

namespace tuppence {

class Life;
class RewardedOffer;

// Out of lives. It stays until the player has one again: bought, earned with an advert, or waited for; and
// while an advert plays, until it has paid.
class OOLPopup final : public Popup {
 public:
  static inline Handle<OOLPopup> activePopup;

  static void Show();
  static bool isOpen() { return activePopup && !activePopup->isHiding(); }

  void Update() override;

  void OnBuyClick();
  void OnWatchADClick();
  void HideClass();

  Handle<RewardedOffer> advert;
  Handle<Life> life;
  Handle<Text> timerText;
  Handle<Text> heartCountText;
  Handle<SceneObject> heartGO;  // where the flying hearts set off

 private:
  static bool areHeartsOnTheirWay();
  // `greet` is called as each heart lands, with null if the popup has gone by then.
  void Refill(int hearts, float landingScale, void (*greet)(Life* popupWidget));
};

}  // namespace tuppence
