#pragma once

#include "content/ui/kit.h"

namespace tuppence {

class ResultPopup;

struct ResultPanel {
  Element<Image> panel;  // stacks its active children below the ribbon, and is as tall as they need
  Element<Text> title;
};
ResultPanel AddResultPanel(SceneObject& parent, std::string name, const Plate& ribbon);

// Both start hidden.
void AddWinLayout(ResultPopup& popup);
void AddLossLayout(ResultPopup& popup);

}  // namespace tuppence
