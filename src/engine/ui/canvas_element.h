#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace tuppence {

class Painter;

// A component that takes part in drawing a canvas, or in finding what a press on it lands on.
class CanvasElement : public Component {
 public:
  RectTransform& rectTransform() const {
    if (!rectTransform_) rectTransform_ = RectTransform::Of(object());
    return *rectTransform_;
  }

  // Changes how the object and everything below it is drawn.
  virtual void Prepare(Painter&) const {}
  virtual void Draw(Painter&) const {}

  // False keeps a press at that point from the object and everything below it.
  virtual bool AdmitsPress(Vec2 /*canvasPoint*/) const { return true; }
  // A press inside the rectangle goes no further back.
  virtual bool catchesPresses() const { return false; }

 private:
  mutable Handle<RectTransform> rectTransform_;
};

// Something to see in the object's rectangle.
class Graphic : public CanvasElement {
 public:
  bool catchesPresses() const override { return raycastTarget; }

  Color color;
  bool raycastTarget = false;  // for backdrops and panels; controls catch presses by themselves
};

// Fades its object and everything below it together, or shuts off their controls.
class CanvasGroup final : public CanvasElement {
 public:
  void Prepare(Painter& painter) const override;
  bool AdmitsPress(Vec2) const override { return blocksRaycasts; }

  float alpha = 1;
  bool interactable = true;    // false: the controls look the same and stop presses, but do nothing
  bool blocksRaycasts = true;  // false: presses pass through
};

// Marks its object and everything below it as on its way in while the object is drawn at under
// `kEnteringScale`, as a popup's panel is when it starts to grow.
class Entrance final : public CanvasElement {
 public:
  static constexpr float kEnteringScale = 0.5f;

  void Prepare(Painter& painter) const override;
};

// Hides whatever of its object and the objects below lies outside its rectangle. Screen canvases only.
class RectMask final : public CanvasElement {
 public:
  void Prepare(Painter& painter) const override;
  bool AdmitsPress(Vec2 canvasPoint) const override { return rectTransform().Covers(canvasPoint); }
};

// Visits the object's own active elements.
template <class Visit>
void ForEachElement(const SceneObject& object, Visit visit) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {  // rectTransform() may add one
    const auto* element = dynamic_cast<const CanvasElement*>(object.components()[i].get());
    if (element && element->isActive()) visit(*element);
  }
}

}  // namespace tuppence
