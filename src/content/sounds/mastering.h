#pragma once

#include <span>
#include <vector>

namespace tuppence::Synth {

// The root mean square of the loudest twentieth of a second, which is about how the ear judges a short sound.
float Loudness(std::span<const float> samples);

// Brings a recording to `loudness`, or as near as its peaks allow, and fades out its end.
std::vector<float> Master(std::vector<float> samples, float loudness);

}  // namespace tuppence::Synth
