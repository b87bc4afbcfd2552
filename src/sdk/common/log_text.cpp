/*
 * Builds wording for log lines: a component's bare class name and the error for an absent
 * configuration.
 */
#include "sdk/common/log_text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/log.h"

namespace tuppence::mosk {

std::string TypeNameOf(const Component& component) {
  const char* mangled = typeid(component).name();
  // The demangler allocates with malloc, hence std::free, and returns null on failure, when the
  // mangled name serves instead.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  const std::string_view name = demangled ? demangled.get() : mangled;
  // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  return std::string(name.substr(name.rfind(':') + 1));
}

void LogMissingConfiguration(std::string_view prefix, std::string_view kind) {
  Log::Error(
      "{}No {} configuration is found in the project. Please create one under the path "
      "\"Resources/MoskConfigs\" with the default name.",
      prefix, kind);
}

}  // namespace tuppence::mosk
