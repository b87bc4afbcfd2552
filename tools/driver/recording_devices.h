/*
 * Stands in for the sound and haptics hardware by noting what is played in a shared Recording,
 * which the devices only refer to and which must outlive them. Driver keeps it outside the app, so
 * one list runs on across relaunches.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"

namespace tuppence {

// What a player would have heard and felt.
struct Recording {
  std::vector<std::string> sounds;  // by clip name
  std::vector<Vibration> vibrations;
};

class RecordingSoundDevice : public SoundDevice {
 public:
  explicit RecordingSoundDevice(Recording& recording) : recording_(recording) {}

  void Play(const AudioClip& clip, float, ObjectId) override {
    if (audible_) recording_.sounds.push_back(clip.name);
  }
  void Stop(ObjectId) override {}
  // At volume zero sounds are not recorded, as nobody would hear them.
  void SetListenerVolume(float volume) override { audible_ = volume > 0; }

 private:
  Recording& recording_;
  bool audible_ = true;
};

class RecordingHapticsDevice : public HapticsDevice {
 public:
  explicit RecordingHapticsDevice(Recording& recording) : recording_(recording) {}

  void Vibrate(Vibration vibration) override { recording_.vibrations.push_back(vibration); }

 private:
  Recording& recording_;
};

}  // namespace tuppence
