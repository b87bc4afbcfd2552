/*
 * Assembles the result popup: it copies what it needs from the level, adds the backdrop and
 * counters, and then has the win and loss layouts fill the shared panel. AddResultPanel gives both
 * layouts the same card.
 */
#include "game/meta/result/result_popup.h"

#include "content/meta/counters.h"
#include "content/meta/meta_content.h"
#include "content/meta/result_layouts.h"
#include "content/ui/popup_frame.h"
#include "game/meta/level/level.h"
#include "game/widgets/layouts.h"

namespace tuppence {

ResultPanel AddResultPanel(SceneObject& parent, std::string name, const Plate& ribbon) {
  // The height of 0 is only a start; fitsContent below lets the stack set it.
  const auto panel = AddImage(parent, std::move(name), "ui/panel").Size(900, 0).Blocking();
  auto& stack = panel.Add<VerticalLayoutGroup>(14.f);
  // Of the ribbon's 166 units, 66 stand above the panel and 100 inside it.
  stack.padding = {.top = -66, .bottom = 64};  // the ribbon straddles the top edge
  stack.fitsContent = true;
  return {panel, AddPlate(panel, "Ribbon", ribbon, "", TextLook::kTitle).Size(820, 166).Inner<Text>()};
}

void BuildResultPopup(SceneObject& root, Level& level) {
  auto& popup = root.Add<ResultPopup>();
  popup.level = level;
  popup.board = level.board;
  popup.flights = level.flights;
  popup.features = level.features;
  popup.extraHolder = level.boosters[static_cast<int>(BoosterType::ExtraBuffer)];
  popup.hardBadge = level.hardRect;
  const auto column = AddPopupBackdrop(popup).second;
  root.Add<UIParticleCameraSetter>().popupCanvas = root.Get<Canvas>();
  popup.life = AddLifeWidget(column, level);
  popup.money = AddMoneyBar(column);
  // Both layouts hang their areas on insideBgr, so this has to come before them.
  popup.insideBgr = AddGroup(column, "Panel").At(0, -44);
  AddWinLayout(popup);
  AddLossLayout(popup);
}

}  // namespace tuppence
