#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tuppence::services {

// Every remote value is a text, and a reading is empty when the text does not spell one of that type. The
// text belongs to the service, and lasts until the next activation.
struct RemoteValue {
  std::string_view text;

  std::optional<bool> AsBool() const;
  std::optional<std::int64_t> AsLong() const;
  std::optional<double> AsDouble() const;
};

}  // namespace tuppence::services
