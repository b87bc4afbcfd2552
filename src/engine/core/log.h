#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

// The log goes to standard error. Any thread may write to it.
namespace tuppence::Log {

enum class Severity { Debug, Info, Warning, Error };

void Write(Severity severity, std::string_view message);

// Lines below this severity are not printed; the listener still hears them.
void SetThreshold(Severity severity);

// Replaces the one listener, through which tests read the log.
using Listener = std::function<void(Severity, std::string_view)>;
void SetListener(Listener listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tuppence::Log
