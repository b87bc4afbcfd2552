/*
 * Thrown, with the reason as its message, when text cannot be parsed.
 */
#pragma once

#include <stdexcept>

namespace Orrin::Expressions {

class ParseException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Orrin::Expressions
