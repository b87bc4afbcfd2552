/*
 * Builds the popup for a player without lives, who can refill them for coins or watch an advert
 * for one. It takes the board, the flights and the HUD's life widget from the level, so those must
 * be set beforehand. Both buttons report to the popup, and a RewardedOffer on the same root knows
 * the two of them.
 */
#include "game/meta/lives/ool_popup.h"

#include "content/meta/counters.h"
#include "content/meta/flourishes.h"
#include "content/meta/meta_content.h"
#include "content/meta/price_button.h"
#include "content/ui/popup_frame.h"
#include "content/ui/theme.h"
#include "game/foundation/game_config.h"
#include "game/meta/level/level.h"
#include "game/meta/level/rewarded_offer.h"

namespace tuppence {

void BuildOOLPopup(SceneObject& root, Level& level) {
  auto& popup = root.Add<OOLPopup>();
  popup.level = level;
  popup.board = level.board;
  popup.flights = level.flights;
  popup.hudLife = level.life;
  const PopupFrame frame =
      AddPopupFrame(popup, {.title = "Out of Lives", .size = {900, 1080}, .ribbon = Plate::kRedRibbon});
  // A second life widget, inside the popup; hudLife above is the one on the HUD.
  popup.life = AddLifeWidget(frame.column, level);
  AddMoneyBar(frame.column);

  AddSunburst(frame.panel, 400, Palette::kRed.WithAlpha(0.2f)).At(0, 230);
  const auto heart = AddImage(frame.panel, "Heart", "icon/heart").Size(280).At(0, 222);
  popup.heartGO = heart;
  popup.heartCountText = AddText(heart, "Count", "0", TextLook::kDisplay.Sized(124)).Size(200, 160).At(0, 10);

  const auto well = AddWell(frame.panel, "Timer").Size(720, 116).At(0, -46);
  AddText(well, "Caption", "Next life in", TextLook::kBody).Size(330, 70).At(-165, 0);
  AddImage(well, "Clock", "icon/clock").Size(72).At(52, 0);
  popup.timerText = AddText(well, "Time", "", TextLook::kLabel).Size(230, 80).At(212, 0);

  // Read once, while building: a later change of lifeCost does not reach this label.
  const std::string cost = std::to_string(gameConfig().lifeCost);
  const auto buy =
      AddPriceButton(frame.panel, "Refill", Plate::kGreen, "Refill Lives", "icon/coin", cost).button;
  const auto watch =
      AddPriceButton(frame.panel, "WatchAdvert", Plate::kBlue, "Get 1 Life", "icon/video", "Free").button;
  popup.advert = root.Add<RewardedOffer>();
  // The centres are 314 - 146 = 168 apart and the buttons 150 high, which leaves a gap of 18.
  popup.advert->alternative = buy.Pin(Anchor::kBottom, 0, 314).OnClick(popup, &OOLPopup::OnBuyClick);
  popup.advert->button = watch.Pin(Anchor::kBottom, 0, 146).OnClick(popup, &OOLPopup::OnWatchADClick);
}

}  // namespace tuppence
