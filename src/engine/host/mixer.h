#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/object.h"

namespace tuppence {

// Plays clips through OpenAL, on the thread that made it. Without a sound card it does nothing.
class Mixer {
 public:
  using Synthesise = std::function<std::vector<float>()>;

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void Play(ObjectId clip, const Synthesise& synthesise, float pitch, ObjectId source);
  void Stop(ObjectId source);
  void SetVolume(float volume);

 private:
  struct Voice {
    ALuint name = 0;
    ObjectId source;
  };

  ALuint BufferOf(ObjectId clip, const Synthesise& synthesise);
  Voice& TakeVoice();

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::vector<Voice> voices_;  // the one that was taken longest ago comes first
  std::map<std::pair<std::uint32_t, std::uint32_t>, ALuint> buffers_;
};

}  // namespace tuppence
