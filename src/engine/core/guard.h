#pragma once

#include <exception>
#include <string_view>

namespace tuppence {

// Logs a failure that ended a routine or callback, and counts it.
void ReportCaughtError(std::string_view where, const std::exception& error);

// How many failures this run has caught. Anything but 0 is a bug.
int CaughtErrorCount();

// Runs a callback so that its failure ends that callback and nothing else.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportCaughtError(where, error);
  }
}

}  // namespace tuppence
