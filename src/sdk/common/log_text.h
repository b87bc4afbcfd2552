#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

// Wording that the log lines of several modules share.
namespace tuppence::mosk {

constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

// The component's class, without its namespace.
std::string TypeNameOf(const Component& component);

// `prefix` is the log tag with its blank, and `kind` the sort of configuration: "app", "ad".
void LogMissingConfiguration(std::string_view prefix, std::string_view kind);

}  // namespace tuppence::mosk
