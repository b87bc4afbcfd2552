#pragma once

#include "engine/ui/text.h"
#include "game/widgets/popup.h"

namespace tuppence {

class Board;
class Level;
class Life;
class RewardedOffer;
class RewardFlights;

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

  // The game scene that it stands over.
  Handle<Level> level;            // which announces a hard level once play can begin
  Handle<Board> board;            // which tells whether it is hard
  Handle<RewardFlights> flights;  // which fly the hearts
  Handle<Life> hudLife;           // where bought hearts land

  Handle<RewardedOffer> advert;
  Handle<Life> life;
  Handle<Text> timerText;
  Handle<Text> heartCountText;
  Handle<SceneObject> heartGO;  // where the flying hearts set off

 private:
  static bool areHeartsOnTheirWay();
  // `greet` is called as each heart lands, with the popup's widget, or null if the popup has gone by then,
  // and the HUD's.
  void Refill(int hearts, float landingScale, void (*greet)(Life* popupWidget, Life& hudWidget));
};

}  // namespace tuppence
