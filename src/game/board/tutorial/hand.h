#pragma once

#include "engine/ui/canvas_element.h"

namespace tuppence {

// The tutorial's hand, which taps over and over wherever it is put.
class Hand final : public Component {
 public:
  void OnEnable() override;
  void Update() override;
  // The hand takes no presses: they are for the pile under it.
  void HandClicked() {}

  Handle<RectTransform> selfRect;  // the glove, with its pivot at the fingertip
  Handle<Graphic> rippleParticle;
  Vec2 rippleOffset{0, -65};  // where the finger comes down

 private:
  void Pose();

  float phase_ = 0;  // of one tap, from 0 to 1
};

}  // namespace tuppence
