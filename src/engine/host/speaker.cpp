/*
 * Turns each call into an order that a worker thread runs on a Mixer of its own. Post queues it
 * under the lock and wakes the worker, which takes the whole queue at once and runs it unlocked,
 * so that a slow order does not hold up the callers.
 */
#include "engine/host/speaker.h"

#include <cstdlib>
#include <utility>

#include "engine/host/mixer.h"

namespace tuppence {

Speaker::Speaker() {
  // Whoever wants to hear why a sound server is missing can set these.
  for (const char* logLevel : {"ALSOFT_LOGLEVEL", "PIPEWIRE_DEBUG"}) setenv(logLevel, "0", /*replace=*/0);

  worker_ = std::jthread([this](std::stop_token stop) {
    Mixer mixer;
    while (!stop.stop_requested()) {
      for (const Order& order : AwaitOrders(stop)) order(mixer);
    }
  });
}

void Speaker::Play(const AudioClip& clip, float pitch, ObjectId source) {
  Post([id = clip.id(), synthesise = clip.synthesise, pitch, source](Mixer& mixer) {
    mixer.Play(id, synthesise, pitch, source);
  });
}

void Speaker::Stop(ObjectId source) {
  Post([source](Mixer& mixer) { mixer.Stop(source); });
}

void Speaker::SetListenerVolume(float volume) {
  Post([volume](Mixer& mixer) { mixer.SetVolume(volume); });
}

void Speaker::Post(Order order) {
  const std::scoped_lock lock(mutex_);
  orders_.push_back(std::move(order));
  posted_.notify_one();
}

std::vector<Speaker::Order> Speaker::AwaitOrders(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // A stop request ends the wait too; the queue may then be empty, and the worker's loop ends.
  posted_.wait(lock, stop, [this] { return !orders_.empty(); });
  return std::exchange(orders_, {});
}

}  // namespace tuppence
