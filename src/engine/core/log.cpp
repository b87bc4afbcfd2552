/*
 * Sends each message to standard error and then to the listener, if one is set, through a single
 * journal built on first use. Its mutex covers both steps, which the sink needs, as it does no
 * locking of its own.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace tuppence::Log {
namespace {

struct Journal {
  Journal() { logger.set_pattern("%T.%e %^%-7l%$ %v"); }

  std::mutex mutex;
  spdlog::logger logger{"tuppence", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  Listener listener;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

spdlog::level::level_enum LevelOf(Severity severity) {
  // Indexed by Severity, so the order must follow that enum: Warning is 2 and picks warn.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(severity)];
}

}  // namespace

void Write(Severity severity, std::string_view message) {
  Journal& journal = TheJournal();
  const std::scoped_lock lock(journal.mutex);
  journal.logger.log(LevelOf(severity), message);
  // The lock is still held here, so a listener must not write to the log or replace itself: the
  // mutex is not recursive.
  if (journal.listener) journal.listener(severity, message);
}

void SetThreshold(Severity severity) { TheJournal().logger.set_level(LevelOf(severity)); }

void SetListener(Listener listener) {
  Journal& journal = TheJournal();
  const std::scoped_lock lock(journal.mutex);
  journal.listener = std::move(listener);
}

}  // namespace tuppence::Log
