#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace tuppence::Tweens {

// The colour of slot 0, on this renderer alone.
inline Tween Tint(MeshRenderer& renderer, Color from, Color to, float seconds) {
  return Value(renderer, 0, 1, seconds,
               [&renderer, from, to](float t) { renderer.OwnMaterial().color = Mix(from, to, t); });
}

}  // namespace tuppence::Tweens
