/*
 * Measures a sound's loudness and scales the sound towards a target, with a ceiling on its peak.
 */
#include "content/sounds/mastering.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/track.h"

namespace tuppence::Synth {
namespace {

constexpr size_t kLoudnessWindow = SamplesIn(0.05f);
constexpr size_t kFadeOut = SamplesIn(0.01f);
// Leaves room for effects that sound together.
constexpr float kHighestPeak = 0.7f;

}  // namespace

float Loudness(std::span<const float> samples) {
  double energy = 0;
  double highest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Drops the sample that has just left the window, so one pass covers all windows.
    if (i >= kLoudnessWindow) energy -= samples[i - kLoudnessWindow] * samples[i - kLoudnessWindow];
    highest = std::max(highest, energy);
  }
  // Divides by the full window even when the sound is shorter, so a very short sound measures
  // quieter.
  return static_cast<float>(std::sqrt(highest / kLoudnessWindow));
}

std::vector<float> Master(std::vector<float> samples, float loudness) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  // Silent or empty input would make both divisions below divide by zero.
  if (peak == 0) return samples;

  // For a target of 0.14, a loudness of 0.1 and a peak of 0.7, the peak wins: the gain is 1, not
  // 1.4.
  const float gain = std::min(loudness / Loudness(samples), kHighestPeak / peak);
  for (size_t i = 0; i < samples.size(); ++i) {
    const size_t remaining = samples.size() - 1 - i;
    samples[i] *= gain * (remaining < kFadeOut ? Ramp(remaining, kFadeOut) : 1);
  }
  return samples;
}

}  // namespace tuppence::Synth
