#pragma once

#include <algorithm>
#include <limits>

namespace tuppence {

// For figures from the store or from remote settings, which may be anything: these stop at the ends of the
// range.
inline int Saturated(double value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int SaturatingSum(int a, int b) { return Saturated(static_cast<double>(a) + b); }

}  // namespace tuppence
