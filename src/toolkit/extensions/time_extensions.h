#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace tuppence {

// A UTC date in steps of 100 ns. Any clock reading converts to it with std::chrono::floor<Ticks>.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Date = std::chrono::sys_time<Ticks>;

// The first moment of the year 1, from which the stored form counts.
inline constexpr Date kZeroDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

namespace TimeExtensions {

// Unix time, with the fraction dropped.
template <class Duration>
constexpr std::int64_t TotalSeconds(std::chrono::sys_time<Duration> date) {
  return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

// "7:05:09" up to a whole day, and "2 DAYS", rounded up, beyond it. Time that has run out is "0:00:00".
std::string ToDottedTimerStringForSeconds(std::chrono::duration<double> span);

// The ticks since the zero date, with the mark of a UTC date, as decimal text.
std::string ToPrefString(Date date);
inline std::string ToPrefString(std::chrono::system_clock::time_point date) {
  return ToPrefString(std::chrono::floor<Ticks>(date));
}

// Gives the zero date for a text that is not a number.
Date DateFromPrefString(std::string_view timeString);

}  // namespace TimeExtensions
}  // namespace tuppence
