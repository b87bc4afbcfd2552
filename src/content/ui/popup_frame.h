#pragma once

#include "content/ui/kit.h"
#include "game/widgets/popup.h"

namespace tuppence {

struct PopupLook {
  std::string_view title;  // empty: no ribbon
  Vec2 size{900, 1100};
  Plate ribbon = Plate::kOrangeRibbon;
};

// Pin things to the panel; its ribbon covers the top 110 units and its lip the bottom 25.
struct PopupFrame {
  Element<Image> backdrop;
  Element<RectTransform> column;  // for what stays put beside the panel, such as a coin counter
  Element<Image> panel;
  Handle<Text> title;
};

// Gives the popup's object a canvas, a backdrop that dims and blocks everything behind it, and a cream panel
// with a title ribbon, and wires them to the popup.
PopupFrame AddPopupFrame(Popup& popup, const PopupLook& look);

// The red cross named "Close", on the panel's top right corner.
Element<Button> AddCloseButton(const PopupFrame& frame);

// The canvas and backdrop alone, for a popup with a panel of its own; returns the backdrop and the column.
std::pair<Element<Image>, Element<RectTransform>> AddPopupBackdrop(Popup& popup);

}  // namespace tuppence
