#pragma once

#include <cstdint>

#include "engine/core/time.h"
#include "toolkit/extensions/time_extensions.h"

// The shop's times: Unix seconds of the device's clock.
namespace tuppence::ShopClock {

inline constexpr std::int64_t kLongAgo = TimeExtensions::TotalSeconds(kZeroDate);

inline std::int64_t now() { return TimeExtensions::TotalSeconds(Time::utcNow()); }
inline std::int64_t After(float seconds) { return now() + static_cast<std::int64_t>(seconds); }

}  // namespace tuppence::ShopClock
