#pragma once

#include <algorithm>

namespace tuppence::MathFunctions {

// The value's place between from1 and from2, clamped, carried over to the range from to1 to to2.
constexpr float Remap(float value, float from1, float from2, float to1, float to2) {
  const float t = from1 == from2 ? 0 : std::clamp((value - from1) / (from2 - from1), 0.f, 1.f);
  return to1 + (to2 - to1) * t;
}

}  // namespace tuppence::MathFunctions
