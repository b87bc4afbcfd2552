/*
 * Turns the text of a local variable into the value of its declared type, and names the types for
 * logs and for reading JSON.
 */
#include "sdk/remote_config/remote_configuration.h"

#include "engine/core/parse.h"

namespace tuppence::mosk {
namespace {

template <class T>
bool Take(std::optional<T> parsed, T& field) {
  // A failed parse resets the field, so "abc" as an Int leaves 0 and returns false.
  field = parsed.value_or(T{});
  return parsed.has_value();
}

}  // namespace

std::string_view NameOf(RemoteVariableType type) {
  // Indexed by the enumerator's number, so the order must match the enum.
  constexpr std::string_view kNames[] = {"Int", "Float", "String", "Bool"};
  return kNames[static_cast<int>(type)];
}

bool RemoteVariable::Parse() {
  switch (type) {
    case RemoteVariableType::Int:
      return Take(ParseNumber<int>(stringValue), integerValue);
    case RemoteVariableType::Float:
      return Take(ParseNumber<float>(stringValue), floatValue);
    case RemoteVariableType::Bool:
      return Take(ParseBool(stringValue), booleanValue);
    case RemoteVariableType::String:
      // The text is already the value, so it cannot fail.
      break;
  }
  return true;
}

}  // namespace tuppence::mosk
