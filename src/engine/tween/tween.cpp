/*
 * Keeps the running tweens and advances them. The list in Running owns their states, while a Tween
 * holds only a weak pointer, so a handle turns inert once its state is dropped. A tween added to a
 * sequence is flagged, leaves the list in the next Step and lives on among the sequence's steps.
 * Killing merely sets a flag; Step alone takes entries out of the list.
 */
#include "engine/tween/tween.h"

#include "engine/core/global.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace tuppence {
namespace {

using detail::TweenState;

struct Running {
  std::vector<std::shared_ptr<TweenState>> tweens;
};

template <class Change>
Tween Changed(const std::weak_ptr<TweenState>& weak, Change change) {
  // The lock keeps the state alive during the change. An expired handle is returned just the same,
  // so chained calls need no check.
  if (const auto state = weak.lock()) change(*state);
  return Tween(weak);
}

// Includes the steps of sequences.
template <class Visit>
void ForEach(const std::vector<std::shared_ptr<TweenState>>& tweens, const Visit& visit) {
  for (const auto& tween : tweens) {
    visit(*tween);
    // Asked after the visit, so a sequence that was just killed is not descended into; its steps
    // advance only through it.
    if (tween->isActive()) ForEach(tween->steps, visit);
  }
}

template <class Test>
void KillIf(Test test) {
  // Raising a flag leaves the list intact, so callbacks may kill tweens while Step is walking it.
  // The |= keeps an earlier kill in force.
  ForEach(Global<Running>().tweens, [&](TweenState& tween) { tween.killed |= test(tween); });
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  return Changed(state_, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Changed(state_, [&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Changed(state_, [&](TweenState& state) {
    state.loops = count;
    state.loopType = type;
  });
}

Tween Tween::SetUnscaled() const {
  return Changed(state_, [](TweenState& state) { state.unscaled = true; });
}

Tween Tween::SetId(std::string id) const {
  return Changed(state_, [&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::OnStart(Object& owner, std::function<void()> callback) const {
  return Changed(state_, [&](TweenState& state) { state.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(Object& owner, std::function<void()> callback) const {
  return Changed(state_, [&](TweenState& state) { state.onComplete = {owner, std::move(callback)}; });
}

bool Tween::isActive() const {
  const auto state = state_.lock();
  return state && state->isActive();
}

void Tween::Kill() const {
  Changed(state_, [](TweenState& state) { state.killed = true; });
}

// Without a begin function `apply` stays empty, which is how Advance knows to play the steps
// instead of a value.
Sequence::Sequence(Object& target) : Tween(Tweens::Start(target, 0, nullptr)) {}

Sequence& Sequence::Append(const Tween& step) {
  const auto sequence = state_.lock();
  const auto added = step.state_.lock();
  if (sequence && added) {
    // From here on Step passes the tween over, and only the sequence advances it; otherwise it
    // would move twice in a frame.
    added->inSequence = true;
    sequence->steps.push_back(added);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  return isActive() ? Append(Tweens::Value(*state_.lock()->target, 0, 1, seconds, [](float) {})) : *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (!isActive()) return *this;
  Object& target = *state_.lock()->target;
  // An empty sequence ends as soon as its turn comes and hands on all the time it was given, so
  // the callback costs the following step nothing.
  return Append(Sequence(target).OnComplete(target, std::move(callback)));
}

// The tween is taken by value because the coroutine holds it across frames.
Routine WaitFor(Tween tween) {
  while (tween.isActive()) co_await NextFrame();
}

Tween Tweens::Start(Object& target, float seconds, std::function<Apply()> begin) {
  const auto state = std::make_shared<TweenState>();
  state->target = target;
  state->duration = seconds;
  state->begin = std::move(begin);
  Global<Running>().tweens.push_back(state);
  return Tween(state);
}

Tween Tweens::Value(Object& target, float from, float to, float seconds, std::function<void(float)> set) {
  return Start(target, seconds, [from, to, set = std::move(set)]() -> Apply {
    // Weighted this way, the value at t = 1 is exactly `to`.
    return [from, to, set](float t) { set(from * (1 - t) + to * t); };
  });
}

void Tweens::Kill(const Object& target) {
  // A matching step inside another object's sequence is killed too; that sequence then goes on to
  // its next step.
  KillIf([&](const TweenState& tween) { return tween.target.id() == target.id(); });
}

void Tweens::KillId(std::string_view id) {
  KillIf([&](const TweenState& tween) { return tween.id == id; });
}

void Tweens::KillAll() {
  KillIf([](const TweenState&) { return true; });
}

bool Tweens::IsTweening(const Object& target) {
  bool found = false;
  ForEach(Global<Running>().tweens,
          [&](const TweenState& tween) { found |= tween.target.id() == target.id() && tween.isActive(); });
  return found;
}

void Tweens::Step() {
  auto& tweens = Global<Running>().tweens;
  // Tweens that callbacks start wait for the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.inSequence || !tween.isActive()) continue;
    try {
      tween.Advance(tween.unscaled ? Time::unscaledDelta() : Time::delta());
    } catch (const std::exception& error) {
      // Killed so that the same error is not raised again every frame; the other tweens still get
      // their turn.
      tween.killed = true;
      ReportCaughtError("a tween", error);
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->inSequence || !tween->isActive(); });
}

}  // namespace tuppence
