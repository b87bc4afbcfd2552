/*
 * Plays one state at a time by passing eased progress to its pose function. Setters only record
 * triggers and flags; the next Update turns them into state changes, advances the time and poses.
 * A finished state is left alone until another is entered.
 */
#include "engine/graphics/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace tuppence {

// A new object may be drawn before its first update.
void Animator::Awake() { Pose(); }

void Animator::Update() {
  FollowParameters();
  if (finished_) return;
  elapsed_ += Time::delta();
  Pose();
}

void Animator::SetTrigger(std::string_view name) {
  // Removing an earlier request keeps each name queued once, at its latest place.
  ResetTrigger(name);
  triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  const auto trigger = std::ranges::find(triggers_, name);
  if (trigger != triggers_.end()) triggers_.erase(trigger);
}

void Animator::SetBool(std::string_view name, bool value) {
  const auto flag = std::ranges::find(flags_, name, &Flag::name);
  (flag != flags_.end() ? *flag : flags_.emplace_back(Flag{std::string(name)})).value = value;
}

bool Animator::GetBool(std::string_view name) const {
  const auto flag = std::ranges::find(flags_, name, &Flag::name);
  return flag != flags_.end() && flag->value;
}

std::string_view Animator::stateName() const {
  return states_.empty() ? std::string_view() : states_[state_].name;
}

void Animator::FollowParameters() {
  for (Flag& flag : flags_) {
    // Only a change since the last update counts, so a flag set and cleared in between does
    // nothing.
    if (std::exchange(flag.followed, flag.value) == flag.value) continue;
    if (flag.value) {
      EnterBy(flag.name);
    } else if (!states_.empty() && states_[state_].enteredBy == flag.name) {
      Enter(0);
    }
  }
  // Triggers come after flags, and the last one that matches a state wins.
  for (const std::string& trigger : triggers_) EnterBy(trigger);
  triggers_.clear();
}

void Animator::EnterBy(std::string_view parameter) {
  const auto state = std::ranges::find(states_, parameter, &AnimatorState::enteredBy);
  if (state != states_.end()) Enter(state - states_.begin());
}

void Animator::Enter(std::size_t state) {
  state_ = state;
  elapsed_ = 0;
  finished_ = false;
}

void Animator::Pose() {
  if (states_.empty()) return;
  const AnimatorState& state = states_[state_];
  if (state.loops && state.duration > 0) elapsed_ = std::fmod(elapsed_, state.duration);
  // A duration of 0 finishes at once, so the division below never sees it. A loop has been wrapped
  // to less than its duration, 2.5 s of 1 s becoming 0.5 s, and so never finishes.
  finished_ = elapsed_ >= state.duration;
  if (state.pose) state.pose(finished_ ? 1 : Evaluate(state.ease, elapsed_ / state.duration));
}

}  // namespace tuppence
