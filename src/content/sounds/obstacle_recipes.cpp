/*
 * Composes the obstacle effects by layering noise bursts, tones, strikes and scatters on a track.
 * Layers overlap according to their `at` times, and fields left out take the defaults of their
 * struct. The sound bank masters the result, so the gains here set the balance between layers
 * rather than the final loudness.
 */
#include "content/sounds/palette.h"
#include "content/sounds/recipes.h"

namespace tuppence::Synth {
namespace {

// The burst with which anything brittle gives way.
void Snap(Track& track, float centre, float decay) {
  // The centre falls an octave over the burst's own decay: 2400 with 0.06 sinks to 1200 in 0.06
  // seconds.
  track.Add(Noise{
      .centre = {centre, centre / 2, decay}, .envelope = {.decay = decay}, .gain = 0.8f, .resonance = 2});
}

// The weight behind a blow.
void Thud(Track& track, float pitch, float gain) {
  // The pitch drops an octave in half the decay time, so 190 reaches 95 while the tone still
  // sounds.
  track.Add(Tone{.pitch = {pitch, pitch / 2, 0.08f}, .envelope = {.decay = 0.16f}, .gain = gain});
}

}  // namespace

// The fibres part, and the slack ends twang.
void RopeBreak(Track& track) {
  Snap(track, 2400, 0.06f);
  track.Add(
      kWood,
      Scatter{.spread = 0.05f, .count = 4, .lowest = 900, .highest = 1600, .decay = 0.02f, .gain = 0.4f});
  // Starts just after the snap, so that the falling twang is heard as its result.
  track.Add(Tone{.at = 0.02f, .pitch = {420, 150, 0.2f}, .envelope = {.decay = 0.36f}, .brightness = 0.9f});
}

// The three ice recipes form a scale, so tune them together. From chip to crack to shatter the
// strike falls from 2200 to 1650 to 1240, the splinters grow from 3 to 9 to 18, and their spread
// widens from 0.07 to 0.18 to 0.4.
void IceChip(Track& track) {
  Snap(track, 4200, 0.05f);
  track.Add(kIce, Strike{.pitch = 2200, .decay = 0.13f, .gain = 0.7f});
  track.Add(
      kIce,
      Scatter{.at = 0.02f, .spread = 0.07f, .count = 3, .lowest = 2400, .highest = 3600, .decay = 0.04f});
}

void IceCrack(Track& track) {
  Snap(track, 3400, 0.11f);
  // The chip has no thud; it enters here and comes back lower and louder in the shatter.
  Thud(track, 480, 0.5f);
  track.Add(kIce, Strike{.pitch = 1650, .decay = 0.16f, .gain = 0.7f});
  track.Add(
      kIce,
      Scatter{.at = 0.02f, .spread = 0.18f, .count = 9, .lowest = 1600, .highest = 3200, .decay = 0.04f});
}

void IceShatter(Track& track) {
  Snap(track, 2800, 0.28f);
  Thud(track, 320, 1);
  track.Add(kIce, Strike{.pitch = 1240, .decay = 0.2f, .gain = 0.7f});
  track.Add(
      kIce,
      Scatter{.at = 0.02f, .spread = 0.4f, .count = 18, .lowest = 1300, .highest = 3600, .decay = 0.07f});
}

// Slats rattle past and come to rest.
void Shutter(Track& track) {
  constexpr int kSlats = 5;
  constexpr float kSlatTime = 0.028f;
  track.Add(
      Noise{.centre = {700, 1800, 0.2f}, .envelope = {0.05f, 0.06f, 0.1f}, .gain = 0.25f, .resonance = 3});
  // Slats strike at 0, 0.028, 0.056, 0.084 and 0.112 seconds, rising from 700 to 940.
  for (int slat = 0; slat < kSlats; ++slat) {
    track.Add(kIron,
              Strike{.at = slat * kSlatTime, .pitch = 700.0f + 60 * slat, .decay = 0.04f, .gain = 0.5f});
  }
  // Lands at 5.5 * 0.028 = 0.154, half a slat later than the rhythm leads one to expect, and well
  // below the slats in pitch, so it sounds like the stop.
  track.Add(kIron, Strike{.at = (kSlats + 0.5f) * kSlatTime, .pitch = kG4, .decay = 0.12f, .gain = 0.8f});
}

// The key slides over the pins and seats.
void KeyIn(Track& track) {
  track.Add(
      Noise{.centre = {2200, 3600, 0.1f}, .envelope = {0.03f, 0.03f, 0.06f}, .gain = 0.2f, .resonance = 5});
  track.Add(
      kIron,
      Scatter{.spread = 0.08f, .count = 3, .lowest = 1700, .highest = 2400, .decay = 0.04f, .gain = 0.5f});
  // Waits until 0.11 so that the pins, spread over 0.08, are heard first.
  track.Add(kIron, Strike{.at = 0.11f, .pitch = kD6, .decay = 0.13f});
}

// The bolt turns and the shackle springs up.
void LockOpen(Track& track) {
  track.Add(kIron, Strike{.pitch = kA5, .decay = 0.05f, .gain = 0.7f});
  track.Add(kIron, Strike{.at = 0.06f, .pitch = kC5, .decay = 0.11f});
  // Shares its start with the second iron strike, so the two are heard as one event. It climbs to
  // G5, and the chime answers an octave higher.
  track.Add(Tone{.at = 0.06f, .pitch = {250, kG5, 0.1f}, .envelope = {.decay = 0.16f}, .gain = 0.5f});
  track.Add(kChime, Strike{.at = 0.14f, .pitch = kG6, .decay = 0.45f, .gain = 0.55f});
}

void Chain(Track& track) {
  track.Add(kIron, Strike{.pitch = 620, .decay = 0.16f});
  // Thirteen links over 0.36 seconds come about 0.028 apart and ring for 0.1, so they blur into
  // one rattle.
  track.Add(
      kIron,
      Scatter{.at = 0.03f, .spread = 0.36f, .count = 13, .lowest = 1200, .highest = 2100, .decay = 0.1f});
}

// A match flares, then the cord fizzes and spits.
void Fuse(Track& track) {
  track.Add(Noise{.centre = {900, 3600, 0.12f}, .envelope = {0.03f, 0.02f, 0.2f}, .resonance = 2});
  track.Add(
      Noise{.at = 0.06f, .centre = {5200}, .envelope = {0.08f, 0.45f, 0.5f}, .gain = 0.5f, .resonance = 3});
  // Sparks come about 0.03 apart but last 0.008, so they stay separate ticks.
  track.Add(
      kWood,
      Scatter{.at = 0.1f, .spread = 0.7f, .count = 22, .lowest = 1400, .highest = 3400, .decay = 0.008f});
}

void GlassBreak(Track& track) {
  Snap(track, 5200, 0.2f);
  Thud(track, 420, 0.6f);
  track.Add(kGlass, Strike{.pitch = kG6, .decay = 0.4f, .gain = 0.8f});
  // Has no delay, so the shards begin with the blow itself.
  track.Add(
      kGlass,
      Scatter{.spread = 0.5f, .count = 16, .lowest = 2000, .highest = 4600, .decay = 0.24f, .gain = 0.5f});
}

// A blow, a crack, and planks clattering down.
void WoodBreak(Track& track) {
  Snap(track, 1500, 0.13f);
  // The gain of 1.2 puts the blow above the snap's 0.8.
  Thud(track, 190, 1.2f);
  track.Add(kWood, Strike{.pitch = 290, .decay = 0.16f});
  track.Add(kWood,
            Scatter{.at = 0.05f, .count = 8, .lowest = 380, .highest = 900, .decay = 0.08f, .gain = 0.7f});
}

}  // namespace tuppence::Synth
