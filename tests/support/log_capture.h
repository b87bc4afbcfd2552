#pragma once

#include <mutex>
#include <string>

#include "engine/core/log.h"

namespace tuppence {

// Collects the log while it lives, and keeps all but errors off the terminal.
class LogCapture {
 public:
  LogCapture() {
    Log::SetThreshold(Log::Severity::Error);
    Log::SetListener([this](Log::Severity, std::string_view line) {
      const std::scoped_lock lock(mutex_);
      text_.append(line).push_back('\n');
    });
  }
  ~LogCapture() { Log::SetListener(nullptr); }

  std::string text() const {
    const std::scoped_lock lock(mutex_);
    return text_;
  }

 private:
  mutable std::mutex mutex_;
  std::string text_;
};

}  // namespace tuppence
