#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_groups.h"

namespace tuppence {

// A grid whose short last line is centred like a full one.
class GridLayoutGroupCentered final : public GridLayoutGroup {
 private:
  bool alignsLastLine() const override { return true; }
};

// Makes a list as tall as its entries when asked to. Its layout group must not do so itself (fitsContent).
class AdjustingVerticalLayoutGroup final : public Component {
 public:
  const Padding& padding() const { return verticalLayoutGroup->padding; }
  Vec2 rectSize() const { return rectTransform->sizeDelta(); }

  void SetChildrenList();
  // Leaves `extraHeight` free below the entries.
  void AdjustLayout(float extraHeight);

  Handle<VerticalLayoutGroup> verticalLayoutGroup;
  Handle<RectTransform> rectTransform;

 private:
  std::vector<Handle<RectTransform>> children_;
};

// Fits its rectangle, whose parent covers the screen, to the part that notches and system bars leave free.
class SafeAreaRectangle final : public Component {
 public:
  void Start() override;
  void SetSafeArea();

  Handle<Canvas> canvas;  // the nearest one above, unless set
  bool setSafeAreaOnStart = true;
};

// Centres a camera on the level's bounds from side to side, and sizes its view by them.
class FitCameraOnLevel final : public Component {
 public:
  void Start() override { FitSize(); }
  void FitSize();

  Handle<Collider> boundCollider;
  float expandValue = 0;  // added to the size of the bounds
  Handle<Camera> cam;     // the main camera, unless set
};

// Views a popup's canvas, and the particles on it, through the scene's interface camera.
class UIParticleCameraSetter final : public Component {
 public:
  void Start() override { popupCanvas->camera = Canvas::interfaceCamera; }

  Handle<Canvas> popupCanvas;
};

}  // namespace tuppence
