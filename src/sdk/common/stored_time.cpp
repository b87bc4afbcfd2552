/*
 * Reads the clock in whole ticks and converts dates to and from the number text used for storage.
 */
#include "sdk/common/stored_time.h"

#include <limits>

#include "engine/core/parse.h"
#include "engine/core/time.h"

namespace tuppence::mosk::StoredTime {

Date now() { return std::chrono::floor<Ticks>(Time::utcNow()); }

std::string ToLocalPrefString(Date date) {
  constexpr std::int64_t kLocalMark = std::numeric_limits<std::int64_t>::min();
  // The minimum has only the top bit set, so the OR turns a non-negative tick count negative and
  // keeps its other bits.
  return std::to_string(kLocalMark | (date - kZeroDate).count());
}

std::optional<Date> Parse(std::string_view text) {
  if (!ParseNumber<std::int64_t>(text)) return std::nullopt;
  return TimeExtensions::DateFromPrefString(text);
}

}  // namespace tuppence::mosk::StoredTime
