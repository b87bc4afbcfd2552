/*
 * Keeps a simulated rope body between two pins, building it at the start and destroying it with
 * the component. A length set early is stored and applied at the build, and a refresh tears the
 * body down and builds it again.
 */
#include "game/board/links/tether.h"

#include "engine/tween/motion.h"

namespace tuppence {

void Tether::BuildBody() {
  // A coin can leave in the very frame in which it was tied.
  if (!startPin || !endPin) return;
  startPinPos_ = startPin->position();
  endPinPos_ = endPin->position();

  RopeBlueprint blueprint{.start = startPinPos_, .end = endPinPos_};
  physicsRope = CreateBody(blueprint);
  physicsRope->Build(blueprint);
  physicsRope->pins = {startPin, endPin};
  if (length_) physicsRope->ChangeLength(*length_);

  if (moveState) {
    Tweens::Move(object(), object().position() + moveState->offset, moveState->duration)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopType::Yoyo);
  }
}

void Tether::DestroyBody() {
  if (physicsRope) Destroy(std::exchange(physicsRope, nullptr)->object());
}

void Tether::ChangeLength(float length) {
  length_ = length;
  if (physicsRope) physicsRope->ChangeLength(length);
}

void Tether::Refresh() {
  DestroyBody();
  Tweens::Kill(object());
  // The pins of a moving tether return to where the last build recorded them, so the new body
  // spans the same stretch as before. The old endless move is killed above, as BuildBody starts
  // another.
  if (moveState) {
    startPin->SetPosition(startPinPos_);
    endPin->SetPosition(endPinPos_);
  }
  BuildBody();
}

void Tether::ShowCutAt(Vec3 point) { ropeCutParticle->SetPosition(point).SetActive(true); }

}  // namespace tuppence
