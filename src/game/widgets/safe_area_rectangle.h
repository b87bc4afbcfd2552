#pragma once

#include "engine/ui/canvas.h"

namespace tuppence {

// Fits its rectangle, whose parent covers the screen, to the part that notches and system bars leave free.
class SafeAreaRectangle final : public Component {
 public:
  void Start() override;
  void SetSafeArea();

  Handle<Canvas> canvas;  // the nearest one above, unless set
  bool setSafeAreaOnStart = true;
};

}  // namespace tuppence
