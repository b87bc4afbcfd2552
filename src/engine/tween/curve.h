#pragma once

#include <algorithm>
#include <vector>

#include "engine/tween/ease.h"

namespace tuppence {

// A value over time, through keys in order of time. Outside them it holds the nearest key's value.
struct AnimationCurve {
  struct Key {
    float time;
    float value;
    Ease ease = Ease::InOutSine;  // of the stretch that leads to this key
  };

  std::vector<Key> keys;

  float operator()(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return last.value +
           (next->value - last.value) * Evaluate(next->ease, (time - last.time) / (next->time - last.time));
  }
};

}  // namespace tuppence
