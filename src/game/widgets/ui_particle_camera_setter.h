#pragma once

#include "engine/ui/canvas.h"

namespace tuppence {

// Views a popup's canvas, and the particles on it, through the scene's interface camera.
class UIParticleCameraSetter final : public Component {
 public:
  void Start() override { popupCanvas->camera = Canvas::interfaceCamera; }

  Handle<Canvas> popupCanvas;
};

}  // namespace tuppence
