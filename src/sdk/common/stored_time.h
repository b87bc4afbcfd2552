#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/extensions/time_extensions.h"

// The SDK stores a moment as TimeExtensions::ToPrefString does: UTC ticks, with two top bits that tell which
// kind of clock was read.
namespace tuppence::mosk::StoredTime {

Date now();
// The same ticks with the mark of a local time, which makes the number negative.
std::string ToLocalPrefString(Date date);
// Empty for a text that is not a number.
std::optional<Date> Parse(std::string_view text);

}  // namespace tuppence::mosk::StoredTime
