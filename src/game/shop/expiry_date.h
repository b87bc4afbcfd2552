#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tuppence {

// "dd/MM/yyyy HH:mm:ss.ff" in local time, as Unix seconds. Empty for any other text or an impossible date.
std::optional<std::int64_t> ParseExpiryDate(std::string_view text);

}  // namespace tuppence
