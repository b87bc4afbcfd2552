#pragma once

#include "engine/tween/motion.h"

namespace tuppence {

// A counter's icon gives way under something that lands in it. A quick second landing starts it over.
inline void Bump(SceneObject& icon, float squashedScale, float seconds) {
  Tweens::Kill(icon);
  Tweens::Scale(icon.SetLocalScale(squashedScale), 1, seconds).SetEase(Ease::Linear);
}

}  // namespace tuppence
