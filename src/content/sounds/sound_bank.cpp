/*
 * Turns a sound type into finished samples. The switch pairs the type with a recipe and a target
 * loudness, and Render plays the recipe and masters the result. Nothing is kept between calls, so
 * asking twice synthesises twice.
 */
#include "content/sounds/sound_bank.h"

#include "content/sounds/mastering.h"
#include "content/sounds/recipes.h"

namespace tuppence {
namespace {

// Effects that repeat, or that hiss where the ear is keenest, stand back; rare good and bad news steps
// forward.
constexpr float kSoft = 0.1f;
// These are targets for Master, which may stop short of them when a sound has sharp peaks. Normal
// is about 3 dB above soft, and prominent about 2 dB above normal.
constexpr float kNormal = 0.14f;
constexpr float kProminent = 0.18f;

std::vector<float> Render(void (*recipe)(Synth::Track&), float loudness) {
  // A new track for each call, since recipes add to what they are given and expect it empty.
  Synth::Track track;
  recipe(track);
  return Synth::Master(track.samples(), loudness);
}

}  // namespace

std::vector<float> SynthesiseSound(SoundType type) {
  // Without a default, compilers that check switches over enums can warn when a new type has no
  // case.
  switch (type) {
    case SoundType::Coin:
      return Render(Synth::Coin, kSoft);
    case SoundType::WrongTap:
      return Render(Synth::WrongTap, kNormal);
    case SoundType::CloseLid:
      return Render(Synth::CloseLid, kNormal);
    case SoundType::HolderMove:
      return Render(Synth::HolderMove, kSoft);
    case SoundType::LevelComplete:
      return Render(Synth::LevelComplete, kProminent);
    case SoundType::LevelFail:
      return Render(Synth::LevelFail, kProminent);
    case SoundType::Button:
      return Render(Synth::Button, kNormal);
    case SoundType::RopeBreak:
      return Render(Synth::RopeBreak, kNormal);
    case SoundType::Reveal:
      return Render(Synth::Reveal, kNormal);
    case SoundType::IceBreak01:
      return Render(Synth::IceChip, kSoft);
    case SoundType::IceBreak02:
      return Render(Synth::IceCrack, kSoft);
    // The last stage of the ice is louder than the two before it.
    case SoundType::IceBreak03:
      return Render(Synth::IceShatter, kNormal);
    case SoundType::Shutter:
      return Render(Synth::Shutter, kSoft);
    case SoundType::Unlock1:
      return Render(Synth::KeyIn, kSoft);
    case SoundType::Unlock2:
      return Render(Synth::LockOpen, kNormal);
    case SoundType::Poof:
      return Render(Synth::Poof, kNormal);
    case SoundType::DeepWhoosh:
      return Render(Synth::DeepWhoosh, kProminent);
    case SoundType::LifeAdded:
      return Render(Synth::LifeAdded, kNormal);
    case SoundType::Chain:
      return Render(Synth::Chain, kSoft);
    case SoundType::Fuse:
      return Render(Synth::Fuse, kSoft);
    case SoundType::GlassBreak:
      return Render(Synth::GlassBreak, kNormal);
    case SoundType::WoodBreak:
      return Render(Synth::WoodBreak, kNormal);
  }
  // Reached when the value matches no case; the caller then gets an empty vector.
  return {};
}

}  // namespace tuppence
