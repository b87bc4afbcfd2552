/*
 * Builds popup skeletons from kit elements. AddPopupFrame starts from AddPopupBackdrop and hangs a
 * panel and an optional ribbon on the column it gets back. AddCloseButton comes last, because it
 * reshapes the ribbon of a finished frame.
 */
#include "content/ui/popup_frame.h"

namespace tuppence {
namespace {

constexpr float kRibbonHeight = 160;
constexpr float kRibbonY = -20;
constexpr float kRibbonMargin = 40;
constexpr float kRibbonMarginBesideClose = 110;

}  // namespace

std::pair<Element<Image>, Element<RectTransform>> AddPopupBackdrop(Popup& popup) {
  const auto column = AddScreen(popup.object(), CanvasOrder::kPopup);
  const auto backdrop = AddFill(popup.object(), "Backdrop", Palette::kBackdrop).Blocking();
  // The column was added first, so the backdrop has to be moved to the front of the child list to
  // be drawn behind it.
  backdrop.object().SetSiblingIndex(0);
  popup.backdrop = backdrop.Add<CanvasGroup>();
  return {backdrop, column};
}

PopupFrame AddPopupFrame(Popup& popup, const PopupLook& look) {
  const auto [backdrop, column] = AddPopupBackdrop(popup);
  const auto panel = AddImage(column, "Panel", "ui/panel").Size(look.size.x, look.size.y).Blocking();
  popup.insideBgr = panel;
  if (look.title.empty()) return {backdrop, column, panel};

  const auto ribbon = AddPlate(panel, "Ribbon", look.ribbon, look.title, TextLook::kTitle)
                          .Size(look.size.x - 2 * kRibbonMargin, kRibbonHeight)
                          .Pin(Anchor::kTop, 0, kRibbonY);
  return {backdrop, column, panel, ribbon.Inner<Text>().Inset(40, 0, 40, 14)};
}

Element<Button> AddCloseButton(const PopupFrame& frame) {
  // The ribbon gives way to the cross: on a panel 900 wide it shrinks from 900 - 2 * 40 = 820 to
  // 900 - 2 * 110 = 680. The frame keeps only the title's text, so the ribbon is reached as its
  // parent.
  if (frame.title) {
    RectTransform::Of(*frame.title->object().parent())
        .SetSizeDelta({frame.panel.rect().size().x - 2 * kRibbonMarginBesideClose, kRibbonHeight});
  }
  return AddIconButton(frame.panel, "Close", Plate::kRed, "icon/close")
      .Size(108, 114)
      .Pin(Anchor::kTopRight, -36, kRibbonY - 2);
}

}  // namespace tuppence
