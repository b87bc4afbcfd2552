#pragma once

#include "content/ui/kit.h"
#include "game/widgets/popup.h"

namespace tuppence {

// The SDK and the services know nothing of the game. This makes one of their screens count as a popup of it,
// holding play paused from the moment the screen appears until it is destroyed.
class SystemScreen : public Popup {
 public:
  void OnEnable() override {
    insideBgr = object();
    Open({.fromScale = 1});
  }
};

// Makes `root` a screen in front of all the game's, with a backdrop that takes every press.
inline std::pair<Element<Image>, Element<RectTransform>> AddSystemScreen(SceneObject& root,
                                                                         Color backdropColor) {
  const auto column = AddScreen(root, CanvasOrder::kSystem);
  const auto backdrop = AddFill(root, "Backdrop", backdropColor).Blocking();
  backdrop.object().SetSiblingIndex(0);
  root.Add<SystemScreen>();
  return {backdrop, column};
}

}  // namespace tuppence
