#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/tween/ease.h"

namespace tuppence {

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

// Names a running animation; once that has ended, every call on it does nothing. A tween starts by itself,
// on game time and with Ease::OutQuad, reads its starting value when its delay is over, and ends with its
// target.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled() const;
  Tween SetId(std::string id) const;

  // The callback is skipped when its owner has gone, or when the tween is killed.
  Tween OnStart(Object& owner, std::function<void()> callback) const;
  Tween OnComplete(Object& owner, std::function<void()> callback) const;

  bool isActive() const;
  // Leaves the value where it is.
  void Kill() const;

 private:
  friend class Sequence;

  std::weak_ptr<detail::TweenState> state_;
};

// Plays tweens one after another. Loops, delay and clock are the sequence's; each step keeps its ease.
class Sequence : public Tween {
 public:
  explicit Sequence(Object& target);

  Sequence& Append(const Tween& step);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
};

// co_await WaitFor(tween) goes on in the frame after the tween has ended or was killed.
Routine WaitFor(Tween tween);

namespace Tweens {

// Is given the eased progress at every step.
using Apply = std::function<void(float)>;

// The most general form: `begin` runs when the tween starts, reads the starting state and returns the step.
Tween Start(Object& target, float seconds, std::function<Apply()> begin);

// Hands `set` each value on the way.
Tween Value(Object& target, float from, float to, float seconds, std::function<void(float)> set);

void Kill(const Object& target);
void KillId(std::string_view id);
void KillAll();
bool IsTweening(const Object& target);

// For the engine.
void Step();

}  // namespace Tweens
}  // namespace tuppence
