#pragma once

#include <random>
#include <span>
#include <vector>

// A small synthesis kit. Times are in seconds and frequencies in hertz.
namespace tuppence::Synth {

inline constexpr int kSampleRate = 44100;

// Rises smoothly, holds, then dies away exponentially to silence.
struct Envelope {
  float attack = 0.002f;
  float hold = 0;
  float decay = 0.1f;
};

// A frequency that starts at `from` and has all but settled on `to` after `time`. Steady if `time` is 0.
struct Glide {
  float from = 440;
  float to = 0;
  float time = 0;
};

// A sine wave, made reedier by `brightness` (0 to 1).
struct Tone {
  float at = 0;
  Glide pitch;
  Envelope envelope;
  float gain = 1;
  float brightness = 0;
};

// Band-passed noise; the higher the `resonance`, the narrower the band.
struct Noise {
  float at = 0;
  Glide centre;
  Envelope envelope;
  float gain = 1;
  float resonance = 1;
};

// One way in which a body rings, relative to its fundamental.
struct Mode {
  float frequency;
  float gain;
  float decay;
};
using Material = std::span<const Mode>;

// A body struck once and left to ring.
struct Strike {
  float at = 0;
  float pitch = 440;
  float decay = 0.2f;
  float gain = 1;
};

// Strikes at random pitches that thin out and fade over `spread`, like falling pieces.
struct Scatter {
  float at = 0;
  float spread = 0.3f;
  int count = 8;
  float lowest = 1000;
  float highest = 3000;
  float decay = 0.1f;
  float gain = 1;
};

// A mono recording that grows to fit the voices mixed into it. The same calls give the same samples.
class Track {
 public:
  void Add(const Tone& tone);
  void Add(const Noise& noise);
  void Add(Material material, const Strike& strike);
  void Add(Material material, const Scatter& scatter);

  const std::vector<float>& samples() const { return samples_; }

 private:
  template <typename Source>
  void Mix(float at, const Envelope& envelope, float gain, Source nextSample);
  float NextRandom();

  std::vector<float> samples_;
  std::minstd_rand random_;
};

constexpr size_t SamplesIn(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

// From 0 to 1 with no corner at either end, since corners are heard as clicks.
constexpr float Ramp(size_t position, size_t length) {
  const float t = static_cast<float>(position) / static_cast<float>(length);
  return t * t * (3 - 2 * t);
}

}  // namespace tuppence::Synth
