#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/parse.h"

namespace tuppence {

// The words of a command line, taken from left to right. A missing or malformed one throws.
class Arguments {
 public:
  struct Mistake : std::runtime_error {
    using runtime_error::runtime_error;
  };

  explicit Arguments(std::string_view line) : rest_(Trim(line)) {}

  bool empty() const { return rest_.empty(); }

  // In double quotes, a word may hold blanks.
  std::string_view Word() {
    if (empty()) throw Mistake("an argument is missing");
    if (!rest_.starts_with('"')) return Take(rest_.find_first_of(" \t"));
    const auto closing = rest_.find('"', 1);
    if (closing == rest_.npos) throw Mistake("a quote is not closed");
    return Take(closing + 1).substr(1, closing - 1);
  }

  std::string_view Rest() {
    if (empty()) throw Mistake("an argument is missing");
    return Take(rest_.npos);
  }

  template <class T>
  T Number() {
    const std::string_view word = Word();
    const auto number = ParseNumber<T>(word);
    if (!number || !std::isfinite(*number)) throw Mistake("'" + std::string(word) + "' is no fitting number");
    return *number;
  }

 private:
  std::string_view Take(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_ = Trim(rest_.substr(taken.size()));
    return taken;
  }

  std::string_view rest_;
};

}  // namespace tuppence
