#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/attribution/attribution_service.h"

namespace tuppence::mosk {

// An analytics event that the attribution service hears of too, and its token there.
struct AdjustEventEntry {
  std::string eventId;
  std::string adjustEventToken;
};

// The tokens and the secret must never reach the log.
struct AdjustAttribConfiguration {
  static constexpr const char* kPath = "MoskConfigs/AdjustAttribConfiguration";

  std::string appToken;
  std::vector<AdjustEventEntry> adjustEvents;
  std::int64_t secretId = 0;
  std::int64_t info1 = 0;
  std::int64_t info2 = 0;
  std::int64_t info3 = 0;
  std::int64_t info4 = 0;
  services::AttributionLogLevel logLevel = services::AttributionLogLevel::Info;
  bool bypassAppSecret = false;
};

}  // namespace tuppence::mosk
