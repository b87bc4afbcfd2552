#include "toolkit/extensions/time_extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/parse.h"

namespace tuppence::TimeExtensions {
namespace {

// The two highest bits of the stored form tell the date's kind.
constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;
constexpr std::int64_t kTickMask = kUtcMark - 1;

}  // namespace

std::string ToDottedTimerStringForSeconds(std::chrono::duration<double> span) {
  constexpr std::chrono::days kDay(1);
  if (span > kDay) return fmt::format("{:.0f} DAYS", std::ceil(span / kDay));
  // A span below zero is a timer that has run out, so it shows zero rather than a minus on every field.
  const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::seconds>(std::max(span.zero(), span)));
  return fmt::format("{}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

std::string ToPrefString(Date date) { return std::to_string((date - kZeroDate).count() | kUtcMark); }

Date DateFromPrefString(std::string_view timeString) {
  return kZeroDate + Ticks(ParseNumber<std::int64_t>(timeString).value_or(0) & kTickMask);
}

}  // namespace tuppence::TimeExtensions
