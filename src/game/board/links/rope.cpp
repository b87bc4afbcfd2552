/*
 * Animates a rope's refusal, tearing and removal by driving its simulated body. A refusal runs a
 * colour sequence and a tightening routine side by side, and their handles are kept so that a new
 * refusal can replace both. The methods called from outside cope with a rope that has no body.
 */
#include "game/board/links/rope.h"

#include "engine/graphics/material_tweens.h"
#include "game/board/links/physics_solver.h"

namespace tuppence {
namespace {

constexpr float kThickness = 0.03f;
constexpr float kRestingStretch = 0.2f;
constexpr float kTautStretch = -2.5f;

constexpr Color kRefusalColor = Rgb(0xCA3131);
constexpr float kFlashDuration = 0.2f;
constexpr float kTautHold = 2;
constexpr float kSlackenDuration = 0.4f;

constexpr float kShrunkLength = 0.01f;
constexpr float kShrinkDuration = 0.2f;
constexpr float kLingerDuration = 1;

}  // namespace

RopeBody& Rope::CreateBody(RopeBlueprint& blueprint) {
  blueprint.thickness = kThickness;
  RopeBody& body = PhysicsSolver::AddPhysicsRope();
  body.stretchingScale = kRestingStretch;
  // Remembered from the new body before any tint, as the colour to which a flash returns.
  defaultColor_ = body.object().Get<MeshRenderer>()->materials.at(0)->color;
  return body;
}

void Rope::RopeGoRed() {
  if (!physicsRope) return;
  MeshRenderer& renderer = *physicsRope->object().Get<MeshRenderer>();
  ropeRedTween_.Kill();
  // Starts from the present colour, which may be half red after an earlier tap, but ends at the
  // remembered one.
  ropeRedTween_ =
      Sequence(renderer)
          .Append(Tweens::Tint(renderer, renderer.materials[0]->color, kRefusalColor, kFlashDuration))
          .Append(Tweens::Tint(renderer, kRefusalColor, defaultColor_, kFlashDuration));
  // An earlier routine left running would slacken the rope in the middle of the new hold.
  tightening_.Stop();
  tightening_ = tuppence::StartRoutine(*physicsRope, Tighten());
}

// Tightens for 0.2 seconds, holds for 2 seconds of real time, then slackens over 0.4.
Routine Rope::Tighten() {
  co_await WaitFor(Stretch(kTautStretch, kFlashDuration));
  co_await WaitForSecondsRealtime(kTautHold);
  Stretch(kRestingStretch, kSlackenDuration);
}

Tween Rope::Stretch(float scale, float seconds) {
  RopeBody& body = *physicsRope;
  // Two tweens would both write `stretchingScale`. The new one sets out from the current value, so
  // an interrupted stretch does not jump.
  ropeLengthTween_.Kill();
  return ropeLengthTween_ = Tweens::Value(body, body.stretchingScale, scale, seconds,
                                          [&body](float value) { body.stretchingScale = value; });
}

void Rope::Tear() {
  // A body without elements has no middle to part at, so it is simply removed.
  if (!physicsRope || physicsRope->elementCount() == 0) return DestroyBody();
  // A rope of 20 elements parts at element 10. Clearing the pins then frees the outer ends.
  physicsRope->Tear(physicsRope->elementCount() / 2);
  physicsRope->pins = {};
}

void Rope::DestroyAfterCut() {
  // Scheduled before the test for a body, so the rope object goes after 1.2 seconds even when
  // there is nothing to shrink.
  DestroyAfter(object(), kShrinkDuration + kLingerDuration);
  if (!physicsRope) return;
  RopeBody& body = *physicsRope;
  Tweens::Value(body, body.restLength(), kShrunkLength, kShrinkDuration,
                [&body](float length) { body.ChangeLength(length); });
}

}  // namespace tuppence
