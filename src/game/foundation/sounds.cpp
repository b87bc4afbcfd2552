/*
 * Plays a scene's effects through static calls that find the current instance, look up the clip by
 * its type and hand it to one of two audio sources. Plain plays use the first source; rising and
 * random ones share the second, so their pitch changes leave plain plays alone.
 */
#include "game/foundation/sounds.h"

#include <algorithm>

#include "engine/audio/haptics.h"
#include "engine/core/random.h"

namespace tuppence {
namespace {

constexpr float kPitchStep = 0.025f;
constexpr float kPitchResetDelay = 0.3f;
constexpr float kPitchSpread = 0.06f;

}  // namespace

void Sounds::Play(SoundType type, PitchMode pitchMode) {
  if (!Instance) return;
  // The first entry of a type wins, and a type without an entry is silent.
  const auto definition = std::ranges::find(Instance->definitions, type, &SoundDefinition::type);
  if (definition == Instance->definitions.end()) return;
  Instance->PlayOneShot(*definition->clip, pitchMode);
  if (type == SoundType::Button) Haptics::Vibrate(Vibration::Light);
}

void Sounds::Stop() {
  if (Instance) Instance->StopPlaying();
}

void Sounds::ResetPitch() {
  if (Instance) Instance->audioSourcePitch->pitch = 1;
}

void Sounds::PlayOneShot(const AudioClip& clip, PitchMode pitchMode) {
  switch (pitchMode) {
    case PitchMode::Plain:
      audioSource->PlayOneShot(clip);
      break;
    case PitchMode::Rising:
      // Raised before playing, so quick plays from pitch 1 sound at 1.025, 1.05 and 1.075.
      audioSourcePitch->pitch += kPitchStep;
      audioSourcePitch->PlayOneShot(clip);
      // The old timer must go first, or it would reset the pitch in the middle of a run.
      pitchReset_.Stop();
      pitchReset_ = CallAfter(*this, kPitchResetDelay, ResetPitch);
      break;
    case PitchMode::Random:
      audioSourcePitch->pitch = Random::Range(1 - kPitchSpread, 1 + kPitchSpread);
      audioSourcePitch->PlayOneShot(clip);
      break;
  }
}

}  // namespace tuppence
