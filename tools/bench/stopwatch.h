/*
 * Measures time since its construction on a clock that never goes back; assigning a new one
 * restarts it.
 */
#pragma once

#include <chrono>

namespace tuppence::bench {

class Stopwatch {
 public:
  double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
  double milliseconds() const { return seconds() * 1000; }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

}  // namespace tuppence::bench
