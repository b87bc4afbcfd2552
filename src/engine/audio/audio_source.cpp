/*
 * Forwards to the run's sound device, or does nothing without one; the source's id goes with each
 * sound, so Stop can name its own.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/global.h"

namespace tuppence {

void AudioSource::PlayOneShot(const AudioClip& clip) const {
  if (auto* device = FindGlobal<SoundDevice>()) device->Play(clip, pitch, id());
}

void AudioSource::Stop() const {
  if (auto* device = FindGlobal<SoundDevice>()) device->Stop(id());
}

void SetListenerVolume(float volume) {
  if (auto* device = FindGlobal<SoundDevice>()) device->SetListenerVolume(volume);
}

}  // namespace tuppence
