#include "services/service.h"

namespace tuppence::services {
namespace {

Routine WaitThenCall(double seconds, std::function<void()> callback) {
  co_await WaitForSecondsRealtime(seconds);
  callback();
}

}  // namespace

RoutineHandle Later(Object& owner, std::function<void()> callback, double seconds) {
  return StartRoutine(owner, WaitThenCall(seconds, std::move(callback)));
}

}  // namespace tuppence::services
