#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"

namespace tuppence {

class Mixer;

// The machine's sound device. Opening it and making a clip's samples can both take longer than a frame, so
// a thread of its own does all the work.
class Speaker : public SoundDevice {
 public:
  Speaker();

  void Play(const AudioClip& clip, float pitch, ObjectId source) override;
  void Stop(ObjectId source) override;
  void SetListenerVolume(float volume) override;

 private:
  using Order = std::function<void(Mixer&)>;

  void Post(Order order);
  std::vector<Order> AwaitOrders(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::vector<Order> orders_;
  std::jthread worker_;
};

}  // namespace tuppence
