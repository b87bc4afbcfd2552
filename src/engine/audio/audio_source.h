#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tuppence {

// Mono samples from -1 to 1. They are made when first heard, so a silent run never makes them, and on the
// sound device's thread, so `synthesise` must not touch the engine.
class AudioClip : public Object {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::function<std::vector<float>()> synthesise)
      : name(std::move(name)), synthesise(std::move(synthesise)) {}

  const std::string name;
  const std::function<std::vector<float>()> synthesise;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// The host provides one as a global. Without it the game is silent.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  virtual void Play(const AudioClip& clip, float pitch, ObjectId source) = 0;
  virtual void Stop(ObjectId source) = 0;
  virtual void SetListenerVolume(float volume) = 0;
};

class AudioSource : public Component {
 public:
  // Plays over whatever is still sounding.
  void PlayOneShot(const AudioClip& clip) const;
  // Cuts everything that this source is playing.
  void Stop() const;

  float pitch = 1;
};

void SetListenerVolume(float volume);

}  // namespace tuppence
