#pragma once

#include "game/widgets/popup.h"

namespace tuppence {

// Warns of a hard level, and goes by itself.
class HardLevelPopup final : public Popup {
 public:
  static inline Handle<HardLevelPopup> activePopup;

  static void Show();

 private:
  Routine CloseOnceSeen();
};

}  // namespace tuppence
