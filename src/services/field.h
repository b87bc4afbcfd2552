#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tuppence::services {

// A named value of an event, as the outside services take it. Null stands for a text that is absent.
struct Field {
  using Value = std::variant<std::int64_t, double, std::string, std::nullptr_t>;

  std::string name;
  Value value;

  bool operator==(const Field&) const = default;
};

using Fields = std::vector<Field>;

}  // namespace tuppence::services
