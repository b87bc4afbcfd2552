#include "content/sounds/track.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace tuppence::Synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kRadiansPerHertz = kTurn / kSampleRate;
constexpr float kSilence = 0.002f;
constexpr float kGlideRemainder = 0.05f;
constexpr float kStrikeAttack = 0.002f;
// Anything higher is more hiss than ring, and would alias once pitched up.
constexpr float kHighestMode = 12000;

// The factor that, applied once a sample, leaves `remainder` after `seconds`.
float Falloff(float remainder, float seconds) { return std::pow(remainder, 1 / (seconds * kSampleRate)); }

class Glider {
 public:
  explicit Glider(const Glide& glide)
      : target_(glide.time > 0 ? glide.to : glide.from),
        distance_(glide.from - target_),
        falloff_(glide.time > 0 ? Falloff(kGlideRemainder, glide.time) : 0) {}

  float NextRadians() {
    distance_ *= falloff_;
    return (target_ + distance_) * kRadiansPerHertz;
  }

 private:
  float target_;
  float distance_;
  float falloff_;
};

}  // namespace

template <typename Source>
void Track::Mix(float at, const Envelope& envelope, float gain, Source nextSample) {
  const size_t start = SamplesIn(at);
  const size_t attack = SamplesIn(envelope.attack);
  const size_t release = attack + SamplesIn(envelope.hold);
  const size_t length = release + SamplesIn(envelope.decay);
  if (samples_.size() < start + length) samples_.resize(start + length);

  const float falloff = Falloff(kSilence, envelope.decay);
  for (size_t i = 0; i < length; ++i) {
    if (i >= release) gain *= falloff;
    samples_[start + i] += nextSample() * gain * (i < attack ? Ramp(i, attack) : 1);
  }
}

void Track::Add(const Tone& tone) {
  Glider pitch(tone.pitch);
  float phase = 0;
  Mix(tone.at, tone.envelope, tone.gain, [&] {
    phase += pitch.NextRadians();
    if (phase > kTurn) phase -= kTurn;
    // Modulating a sine's phase by itself adds harmonics that fall away quickly, so nothing aliases.
    return std::sin(phase + 2 * tone.brightness * std::sin(phase));
  });
}

void Track::Add(const Noise& noise) {
  Glider centre(noise.centre);
  const float damping = 1 / noise.resonance;
  float bandState = 0;
  float lowState = 0;
  Mix(noise.at, noise.envelope, noise.gain, [&] {
    // A trapezoidal state-variable filter, which stays stable however fast its centre moves.
    const float g = centre.NextRadians() / 2;
    const float white = 2 * NextRandom() - 1;
    const float band = (bandState + g * (white - lowState)) / (1 + g * (g + damping));
    bandState = 2 * band - bandState;
    lowState += 2 * g * band;
    // A low or narrow band passes less of the noise; this lets `gain` mean the same for all.
    return band * std::sqrt(damping / g);
  });
}

void Track::Add(Material material, const Strike& strike) {
  for (const Mode& mode : material) {
    const float frequency = strike.pitch * mode.frequency;
    if (frequency > kHighestMode) continue;
    const std::complex<float> step = std::polar(1.0f, frequency * kRadiansPerHertz);
    std::complex<float> phasor = 1;
    Mix(strike.at, {.attack = kStrikeAttack, .decay = strike.decay * mode.decay}, strike.gain * mode.gain,
        [&] { return (phasor *= step).imag(); });
  }
}

void Track::Add(Material material, const Scatter& scatter) {
  for (int i = 0; i < scatter.count; ++i) {
    const float progress = (static_cast<float>(i) + NextRandom()) / static_cast<float>(scatter.count);
    Add(material, Strike{.at = scatter.at + scatter.spread * progress * std::sqrt(progress),
                         .pitch = std::lerp(scatter.lowest, scatter.highest, NextRandom()),
                         .decay = scatter.decay,
                         .gain = scatter.gain * std::lerp(1.0f, 0.2f, progress)});
  }
}

// The standard distributions differ between libraries; the generator itself does not.
float Track::NextRandom() {
  return static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max());
}

}  // namespace tuppence::Synth
