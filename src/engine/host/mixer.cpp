/*
 * Plays clips on a fixed set of OpenAL sources, with one buffer kept for each clip. Play takes a
 * voice, notes who it plays for so that Stop can find it, and gives it the clip's buffer, which is
 * synthesised at the first need. Without a context the voice list stays empty, so Play must return
 * before it asks for a voice.
 */
#include "engine/host/mixer.h"

#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace tuppence {
namespace {

constexpr int kVoiceCount = 32;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a screenful of complaints on a machine that has no sound card.
void HushAlsa() {
  // Looked up at run time, so that the program goes on where ALSA is not loaded.
  void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler");
  if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setHandler)(IgnoreComplaint);
}

}  // namespace

Mixer::Mixer() {
  HushAlsa();
  device_ = alcOpenDevice(nullptr);
  if (device_) context_ = alcCreateContext(device_, nullptr);
  if (!context_) {
    Log::Info("[SOUND] There is no sound device, so the game is silent");
    return;
  }
  alcMakeContextCurrent(context_);
  voices_.resize(kVoiceCount);
  for (Voice& voice : voices_) alGenSources(1, &voice.name);
}

Mixer::~Mixer() {
  // Sources go first, since OpenAL refuses to delete a buffer that one still holds; both need the
  // context.
  for (const Voice& voice : voices_) alDeleteSources(1, &voice.name);
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void Mixer::Play(ObjectId clip, const Synthesise& synthesise, float pitch, ObjectId source) {
  if (!context_) return;
  Voice& voice = TakeVoice();
  voice.source = source;
  // A playing source refuses a new buffer, so a voice taken from another sound must stop first.
  alSourceStop(voice.name);
  alSourcei(voice.name, AL_BUFFER, static_cast<ALint>(BufferOf(clip, synthesise)));
  alSourcef(voice.name, AL_PITCH, pitch);
  alSourcePlay(voice.name);
}

void Mixer::Stop(ObjectId source) {
  for (const Voice& voice : voices_) {
    if (voice.source == source) alSourceStop(voice.name);
  }
}

void Mixer::SetVolume(float volume) {
  if (context_) alListenerf(AL_GAIN, volume);
}

ALuint Mixer::BufferOf(ObjectId clip, const Synthesise& synthesise) {
  ALuint& buffer = buffers_[{clip.index, clip.generation}];
  // A clip's first lookup adds a zero, which OpenAL never gives to a real buffer.
  if (buffer == 0) {
    const std::vector<float> samples = synthesise();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::kSampleRate);
  }
  return buffer;
}

// A silent voice, or else the one that has played longest.
Mixer::Voice& Mixer::TakeVoice() {
  auto voice = std::ranges::find_if(voices_, [](const Voice& candidate) {
    ALint state = 0;
    alGetSourcei(candidate.name, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
  });
  if (voice == voices_.end()) voice = voices_.begin();
  // Moves the taken voice to the back and keeps the others in order: taking B from A B C leaves A
  // C B.
  std::rotate(voice, voice + 1, voices_.end());
  return voices_.back();
}

}  // namespace tuppence
