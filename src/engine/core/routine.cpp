/*
 * Runs coroutines as stacks of frames. StartRoutine runs a new one up to its first wait;
 * ResumeRoutines later continues those that are due and then frees the ended ones. Both go through
 * RunUntilItWaits, which resumes the innermost frame of the stack. The awaits only change the
 * routine's state: awaiting a routine pushes its frame, and a Wait records when to wake.
 */
#include "engine/core/routine.h"

#include <vector>

#include "engine/core/global.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace tuppence {

struct detail::RoutineState {
  RoutineState(Object& owner, Routine routine) : owner(owner), root(std::move(routine)) {
    Enter(root.frame());
  }

  void Enter(Routine::Frame frame) {
    frame.promise().state = this;
    stack.push_back(frame);
  }

  bool isRunning() const { return !stack.empty() && owner; }

  Handle<Object> owner;  // cleared to stop the routine
  Routine root;
  std::vector<Routine::Frame> stack;  // each frame awaits the next
  bool waiting = false;
  Wait::Clock clock = Wait::Clock::Game;
  double wakeTime = 0;
  long suspendedInFrame = 0;
};

namespace {

using detail::RoutineState;

// Six frames of a sixtieth are a tenth of a second, whatever the rounding.
constexpr double kTimeSlack = 1e-5;

struct Scheduler {
  std::vector<std::shared_ptr<RoutineState>> routines;
};

double Now(Wait::Clock clock) { return clock == Wait::Clock::Game ? Time::time() : Time::realTime(); }

bool IsDue(const RoutineState& state) {
  // The frame test makes even a wait of zero seconds last into a later frame, and keeps a routine
  // started during ResumeRoutines from going on in the same pass.
  return Time::frameCount() > state.suspendedInFrame && Now(state.clock) + kTimeSlack >= state.wakeTime;
}

void RethrowFailure(Routine::Frame frame) {
  if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void RunUntilItWaits(RoutineState& state) {
  state.waiting = false;
  while (!state.waiting && state.isRunning()) {
    const Routine::Frame innermost = state.stack.back();
    innermost.resume();
    // An unfinished frame either began a Wait, which ends the loop, or pushed the routine it
    // awaits, which runs next.
    if (!innermost.done()) continue;
    // Popping leaves the frame alive, as its Routine owns it, so its failure can still be read.
    state.stack.pop_back();
    // No caller is going to resume and take over a failure.
    if (!state.isRunning()) Guarded("a routine", [&] { RethrowFailure(innermost); });
  }
}

Routine DelayedCall(double seconds, std::function<void()> callback) {
  co_await WaitForSeconds(seconds);
  callback();
}

}  // namespace

void Routine::await_suspend(Frame caller) const { caller.promise().state->Enter(frame_); }

void Routine::await_resume() const { RethrowFailure(frame_); }

void Wait::await_suspend(Routine::Frame routine) const {
  RoutineState& state = *routine.promise().state;
  state.waiting = true;
  state.clock = clock_;
  state.wakeTime = Now(clock_) + seconds_;
  state.suspendedInFrame = Time::frameCount();
}

bool RoutineHandle::isRunning() const {
  const auto state = state_.lock();
  return state && state->isRunning();
}

void RoutineHandle::Stop() const {
  // The frames are not destroyed here, since the routine may be running; ResumeRoutines drops them
  // later.
  if (const auto state = state_.lock()) state->owner = nullptr;
}

RoutineHandle StartRoutine(Object& owner, Routine routine) {
  const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
  Global<Scheduler>().routines.push_back(state);
  RunUntilItWaits(*state);
  return RoutineHandle(state);
}

RoutineHandle CallAfter(Object& owner, double seconds, std::function<void()> callback) {
  return StartRoutine(owner, DelayedCall(seconds, std::move(callback)));
}

void ResumeRoutines() {
  auto& routines = Global<Scheduler>().routines;
  for (std::size_t i = 0; i < routines.size(); ++i) {  // grows as routines start others
    // Refers to the state, not to its slot, which may move.
    RoutineState& state = *routines[i];
    if (state.isRunning() && IsDue(state)) RunUntilItWaits(state);
  }
  for (std::size_t i = 0; i < routines.size(); ++i) {  // and as their locals are destroyed
    // The slot is null before the state dies, because a destroyed local may start a routine and so
    // move the vector.
    if (!routines[i]->isRunning()) std::exchange(routines[i], nullptr);
  }
  std::erase(routines, nullptr);
}

}  // namespace tuppence
