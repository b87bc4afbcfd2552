#pragma once

#include "game/debug/imgui_view.h"

namespace tuppence {

// A window with every option of Global<DebugOptions>(), by category. Play goes on around it.
class DebugOptionsPanel final : public ImGuiView {
 public:
  void Toggle() { object().SetActive(!object().activeSelf()); }

 private:
  Rect Compose() override;
};

}  // namespace tuppence
