#pragma once

#include "engine/core/tracked.h"
#include "engine/ui/canvas_element.h"

namespace tuppence {

// Takes the presses that land on its rectangle or on a raycast target below it. Points are in canvas space.
class Control : public CanvasElement, public Tracked<Control> {
 public:
  void Prepare(Painter& painter) const override;
  bool catchesPresses() const override { return true; }

  // Active, interactable, staying, and in no canvas group that is shut off.
  bool responds() const;

  // A control that drags takes a press over from the one within it once the pointer has moved some way.
  virtual bool drags() const { return false; }

  virtual void OnPress(Vec2 /*point*/) {}
  // Whenever the pointer moves during the press.
  virtual void OnDrag(Vec2 /*point*/) {}
  // Ends every press, even one that was taken over.
  virtual void OnRelease() {}
  // After OnRelease, when the pointer went up on the control.
  virtual void OnClick() {}
  // False passes the turn on to the controls around this one.
  virtual bool OnWheel(float /*notches*/) { return false; }

  bool interactable = true;  // false: grey, with all below it; it still stops presses
};

}  // namespace tuppence
