#include <initializer_list>

#include "content/sounds/palette.h"
#include "content/sounds/recipes.h"

namespace tuppence::Synth {
namespace {

// Strikes the notes `step` apart, each like `strike` in all but time and pitch.
void Arpeggio(Track& track, Material material, std::initializer_list<float> notes, float step,
              Strike strike) {
  for (const float note : notes) {
    strike.pitch = note;
    track.Add(material, strike);
    strike.at += step;
  }
}

}  // namespace

// Heard ten times a second at wandering pitches: it has died before the next one can clash with it, and
// keeps most of its energy below the band that tires the ear.
void Coin(Track& track) {
  track.Add(kCoinMetal, Strike{.pitch = kE6, .decay = 0.15f});
  track.Add(Tone{.pitch = {820, kE5, 0.02f}, .envelope = {.decay = 0.06f}, .gain = 0.6f});
  track.Add(kCoinMetal, Strike{.at = 0.028f, .pitch = kE6 * 1.5f, .decay = 0.08f, .gain = 0.16f});
}

// A gentle "uh-uh".
void WrongTap(Track& track) {
  track.Add(Tone{.pitch = {300, 247, 0.05f}, .envelope = {0.006f, 0.03f, 0.1f}, .brightness = 0.6f});
  track.Add(
      Tone{.at = 0.11f, .pitch = {240, 185, 0.08f}, .envelope = {0.006f, 0.05f, 0.16f}, .brightness = 0.6f});
}

// The lid knocks shut, and the catch rings as a reward.
void CloseLid(Track& track) {
  track.Add(Tone{.pitch = {260, 120, 0.06f}, .envelope = {.decay = 0.14f}});
  track.Add(kWood, Strike{.pitch = kG4, .decay = 0.1f, .gain = 0.8f});
  track.Add(kWood, Strike{.at = 0.05f, .pitch = kG5, .decay = 0.05f, .gain = 0.5f});
  Arpeggio(track, kChime, {kG5, kC6}, 0.07f, {.at = 0.06f, .decay = 0.45f, .gain = 0.4f});
}

void HolderMove(Track& track) {
  track.Add(Noise{.centre = {400, 1500, 0.4f}, .envelope = {0.11f, 0.02f, 0.26f}, .resonance = 3});
  track.Add(Tone{.pitch = {190, 400, 0.4f}, .envelope = {0.1f, 0, 0.24f}, .gain = 0.3f});
}

// A bubble's pop.
void Button(Track& track) {
  track.Add(Tone{.pitch = {360, kA5, 0.05f}, .envelope = {0.003f, 0.008f, 0.08f}, .brightness = 0.1f});
  track.Add(kWood, Strike{.pitch = kD6, .decay = 0.02f, .gain = 0.15f});
}

void Reveal(Track& track) {
  track.Add(Noise{.centre = {1200, 5000, 0.3f}, .envelope = {0.08f, 0, 0.25f}, .gain = 0.2f, .resonance = 4});
  Arpeggio(track, kChime, {kC6, kD6, kE6, kG6, kA6, kC7}, 0.035f, {.decay = 0.36f});
}

void Poof(Track& track) {
  track.Add(Noise{.centre = {1700, 320, 0.18f}, .envelope = {0.012f, 0.02f, 0.32f}, .resonance = 1.6f});
  track.Add(Tone{.pitch = {330, 100, 0.1f}, .envelope = {0.005f, 0, 0.16f}, .gain = 1.1f});
}

// The drone is bright enough for a phone's speaker, which cannot play its fundamental.
void DeepWhoosh(Track& track) {
  track.Add(Noise{.centre = {110, 800, 0.7f}, .envelope = {0.28f, 0, 0.3f}, .resonance = 3});
  track.Add(Noise{.at = 0.2f, .centre = {700, 110, 0.6f}, .envelope = {0.1f, 0.05f, 0.8f}, .resonance = 3});
  track.Add(
      Tone{.at = 0.18f, .pitch = {130, kC4 / 4, 0.4f}, .envelope = {0.1f, 0.08f, 0.8f}, .brightness = 0.7f});
}

void LifeAdded(Track& track) {
  track.Add(
      Tone{.pitch = {kC4, kC5, 0.08f}, .envelope = {0.01f, 0.03f, 0.2f}, .gain = 0.7f, .brightness = 0.2f});
  Arpeggio(track, kMarimba, {kE5, kG5}, 0.075f, {.at = 0.07f, .decay = 0.35f});
  Arpeggio(track, kChime, {kC6, kE6}, 0.02f, {.at = 0.22f, .decay = 0.65f, .gain = 0.6f});
}

// A run up the chord, a skip, and the whole chord held under sparkles.
void LevelComplete(Track& track) {
  constexpr float kBeat = 0.095f;
  constexpr float kFinale = 6 * kBeat;
  Arpeggio(track, kMarimba, {kG4, kC5, kE5, kG5}, kBeat, {.decay = 0.4f});
  track.Add(kMarimba, Strike{.at = 5 * kBeat, .pitch = kG5, .decay = 0.25f, .gain = 0.8f});
  for (const float note : {kC4, kG4, kE5}) {
    track.Add(Tone{
        .at = kFinale, .pitch = {note}, .envelope = {0.02f, 0.2f, 0.8f}, .gain = 0.25f, .brightness = 0.4f});
  }
  track.Add(kChime, Strike{.at = kFinale, .pitch = kC6, .decay = 1.1f, .gain = 0.8f});
  Arpeggio(track, kGlass, {kE6, kG6, kC7, kG6, kC7}, 0.07f,
           {.at = kFinale + kBeat, .decay = 0.45f, .gain = 0.22f});
}

// Three steps down and a sagging last note: rueful rather than harsh.
void LevelFail(Track& track) {
  constexpr float kBeat = 0.19f;
  Arpeggio(track, kMarimba, {kG4, kF4, kEFlat4, kC4}, kBeat, {.decay = 0.55f});
  track.Add(Tone{.at = 3 * kBeat,
                 .pitch = {kC4, kG4 / 2, 2.2f},
                 .envelope = {0.05f, 0.22f, 0.55f},
                 .gain = 0.5f,
                 .brightness = 0.55f});
}

}  // namespace tuppence::Synth
