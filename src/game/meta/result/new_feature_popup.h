#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/level/feature.h"
#include "game/widgets/popup.h"

namespace tuppence {

// Announces an obstacle at the start of the level that brings it.
class NewFeaturePopup final : public Popup {
 public:
  // Stored, and cleared by every win, so that another try at the same level goes without the popup.
  static bool newFeatureShowed();
  static void SetNewFeatureShowed(bool showed);

  static void Show(const Feature& feature);

  void HideScreen();

  Handle<Image> icon;
  Handle<Text> nameText;
};

}  // namespace tuppence
