#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

// Routines let timed behaviour read top to bottom:
//
//   Routine Door::Swing(float seconds) {
//     Open();
//     co_await WaitForSeconds(seconds);
//     while (blocked()) co_await NextFrame();
//     co_await Close();  // another routine
//   }
//
// Write them as named functions with by-value parameters, never as capturing lambdas, and give each
// co_await a statement of its own with no lambda or ?: in it: GCC 12 miscompiles the other forms.
namespace tuppence {

namespace detail {
struct RoutineState;
}

// A coroutine that has not begun. Hand it to StartRoutine, or co_await it from another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  Frame frame() const { return frame_; }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A pause in a routine. It always lasts until a later frame.
class Wait {
 public:
  enum class Clock { Game, Real };

  Wait(Clock clock, double seconds) : clock_(clock), seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame routine) const;
  void await_resume() const {}

 private:
  Clock clock_;
  double seconds_;
};

inline Wait WaitForSeconds(double seconds) { return {Wait::Clock::Game, seconds}; }
inline Wait WaitForSecondsRealtime(double seconds) { return {Wait::Clock::Real, seconds}; }
inline Wait NextFrame() { return WaitForSecondsRealtime(0); }

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

  bool isRunning() const;
  // A routine may stop itself; it then ends at its next wait.
  void Stop() const;

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

// Runs the routine at once up to its first wait. It ends with its owner, active or not.
RoutineHandle StartRoutine(Object& owner, Routine routine);

// Calls back after that many seconds of game time.
RoutineHandle CallAfter(Object& owner, double seconds, std::function<void()> callback);

// For the engine: resumes the routines whose wait is over, in the order they were started.
void ResumeRoutines();

}  // namespace tuppence
