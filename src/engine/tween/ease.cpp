/*
 * Maps linear progress to eased progress. Each curve is written once, in the form that starts
 * slowly, and Out and InOut derive the other forms by mirroring it.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace tuppence {
namespace {

constexpr float kOvershoot = 1.70158f;  // a tenth beyond the end

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Negative until t is about 0.63 (1.70158 / 2.70158), so the value first backs away from its goal.
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
  // Besides limiting the range, this makes both ends exact, free of the rounding in cos.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return Sine(t);
    case Ease::OutSine:
      return Out(Sine, t);
    case Ease::InOutSine:
      return InOut(Sine, t);
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::OutCubic:
      return Out(Cubic, t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return Out(Back, t);
    case Ease::InOutBack:
      return InOut(Back, t);
  }
  return t;
}

}  // namespace tuppence
