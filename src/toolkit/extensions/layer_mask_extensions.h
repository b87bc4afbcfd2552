#pragma once

#include "engine/physics/collider.h"

namespace tuppence::LayerMaskExtensions {

// The layer counts modulo 32.
constexpr bool Contains(LayerMask mask, int layer) { return (mask & MaskOf(layer & 31)) != 0; }

}  // namespace tuppence::LayerMaskExtensions
