#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/foundation/sound_type.h"

namespace tuppence {

enum class PitchMode {
  Plain,
  Rising,  // each play is a little higher, until a pause
  Random,
};

// A scene's sound effects. In a scene without one, nothing is heard.
class Sounds : public Component {
 public:
  struct SoundDefinition {
    SoundType type;
    AudioClipRef clip;
  };

  static inline Handle<Sounds> Instance;

  static void Play(SoundType type, PitchMode pitchMode = PitchMode::Plain);
  // Cuts the effects that were played at plain pitch.
  static void Stop();
  static void ResetPitch();

  void Awake() override { Instance = this; }
  void StopPlaying() { audioSource->Stop(); }

  std::vector<SoundDefinition> definitions;
  Handle<AudioSource> audioSource;
  Handle<AudioSource> audioSourcePitch;

 private:
  void PlayOneShot(const AudioClip& clip, PitchMode pitchMode);

  RoutineHandle pitchReset_;
};

}  // namespace tuppence
