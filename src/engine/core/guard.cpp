/*
 * Logs each reported failure and counts it in a global, so the count starts from 0 again with the
 * next run.
 */
#include "engine/core/guard.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace tuppence {
namespace {

struct CaughtErrors {
  int count = 0;
};

}  // namespace

void ReportCaughtError(std::string_view where, const std::exception& error) {
  ++Global<CaughtErrors>().count;
  Log::Error("Caught in {}: {}", where, error.what());
}

int CaughtErrorCount() { return Global<CaughtErrors>().count; }

}  // namespace tuppence
