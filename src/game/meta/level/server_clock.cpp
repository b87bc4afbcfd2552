/*
 * Polls for the time and keeps the last answer with the moment it arrived, from which now() counts
 * on.
 */
#include "game/meta/level/server_clock.h"

#include "engine/core/time.h"
#include "services/service.h"
#include "services/time/time_service.h"

namespace tuppence {
namespace {

constexpr double kPollSeconds = 5;

struct LastAnswer {
  std::int64_t serverTime = 0;
  double receivedAt = 0;  // in real time
};

}  // namespace

std::int64_t ServerClock::serverTime() { return Global<LastAnswer>().serverTime; }

std::int64_t ServerClock::now() {
  const LastAnswer& last = Global<LastAnswer>();
  if (last.serverTime == 0) return 0;
  // An answer of 1000 received at 20.0 reads as 1007 at 27.9.
  return last.serverTime + static_cast<std::int64_t>(Time::realTime() - last.receivedAt);
}

Routine ServerClock::Poll() {
  for (;;) {
    std::optional<std::int64_t> answer;
    co_await services::Service<services::ITimeService>().Ask(answer);
    if (answer) {
      Global<LastAnswer>() = {*answer, Time::realTime()};
      // Emptied before the call, so a wish made inside the callback is kept.
      if (onAnswer_) std::exchange(onAnswer_, nullptr)(*answer);
    }
    // A wish cuts the wait short only after a successful answer; after a failure it waits out the
    // 5 seconds.
    const double nextPoll = Time::time() + kPollSeconds;
    while (Time::time() < nextPoll && !(answer && onAnswer_)) co_await NextFrame();
  }
}

}  // namespace tuppence
