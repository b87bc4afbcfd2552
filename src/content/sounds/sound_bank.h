#pragma once

#include <vector>

#include "game/foundation/sound_type.h"

namespace tuppence {

// Renders an effect: mono, 44100 Hz, within -1..1, and the same on every call.
std::vector<float> SynthesiseSound(SoundType type);

}  // namespace tuppence
