#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/routine.h"

namespace tuppence::services {

// Tells the time that the lives are counted in.
class ITimeService {
 public:
  virtual ~ITimeService() = default;

  // Sets `unixSeconds`, which must belong to the awaiting routine. A failure is logged and leaves it alone.
  virtual Routine Ask(std::optional<std::int64_t>& unixSeconds) = 0;
};

// Asks a server, whose clock the player cannot set.
class WebTimeService final : public ITimeService {
 public:
  // The scheme and host, such as "https://time.example.com".
  explicit WebTimeService(std::string_view endpoint);

  Routine Ask(std::optional<std::int64_t>& unixSeconds) override;

 private:
  std::string url_;
};

// Answers from the device's clock, so that the game needs no server.
class DeviceTimeService final : public ITimeService {
 public:
  Routine Ask(std::optional<std::int64_t>& unixSeconds) override;
};

}  // namespace tuppence::services
