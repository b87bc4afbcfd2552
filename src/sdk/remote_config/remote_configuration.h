#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tuppence::mosk {

enum class RemoteVariableType { Int, Float, String, Bool };

std::string_view NameOf(RemoteVariableType type);

// A local default: a text, and what it spells in the variable's type.
struct RemoteVariable {
  std::string key;
  std::string stringValue;
  RemoteVariableType type = RemoteVariableType::String;
  bool updateOnRefresh = false;

  bool booleanValue = false;
  int integerValue = 0;
  float floatValue = 0;

  // Fills the field of its type from the text. False when the text does not spell one.
  bool Parse();
};

struct RemoteConfiguration {
  static constexpr const char* kPath = "MoskConfigs/RemoteConfiguration";

  std::vector<RemoteVariable> variables{
      {"IntIntervalBeforeThresholdSeconds", "30", RemoteVariableType::Float},
      {"IntRuleThreshold", "5", RemoteVariableType::Int},
      {"IntIntervalAfterThresholdLevel", "0", RemoteVariableType::Int},
      {"PreventIntAfterRewarded", "true", RemoteVariableType::Bool}};
};

}  // namespace tuppence::mosk
