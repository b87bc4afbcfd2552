#include "services/remote_config/remote_value.h"

#include "engine/core/parse.h"

namespace tuppence::services {

std::optional<bool> RemoteValue::AsBool() const {
  if (text == "1" || text == "0") return text == "1";
  return ParseBool(text);
}

std::optional<std::int64_t> RemoteValue::AsLong() const { return ParseNumber<std::int64_t>(text); }

std::optional<double> RemoteValue::AsDouble() const { return ParseNumber<double>(text); }

}  // namespace tuppence::services
