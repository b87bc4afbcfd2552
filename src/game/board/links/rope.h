#pragma once

#include "engine/core/color.h"
#include "engine/tween/tween.h"
#include "game/board/links/tether.h"

namespace tuppence {

// Ties two coins, whose runs then leave together.
class Rope : public Tether {
 public:
  // Flashes and tightens, to show why a tap was refused.
  void RopeGoRed();
  // Parts in the middle and lets both halves fall.
  void Tear();
  // Shrinks away.
  void DestroyAfterCut();

 protected:
  RopeBody& CreateBody(RopeBlueprint& blueprint) override;

 private:
  Routine Tighten();
  Tween Stretch(float scale, float seconds);

  Color defaultColor_;
  Tween ropeRedTween_;
  Tween ropeLengthTween_;
  RoutineHandle tightening_;
};

}  // namespace tuppence
