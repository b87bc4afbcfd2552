/*
 * Describes the settings asset that MoskCore looks up under kPath at start-up. The defaults here
 * do not replace a missing asset: the core then holds a null pointer, and isSandbox answers false.
 */
#pragma once

#include <string>
#include <string_view>

namespace tuppence::mosk {

enum class Environment { Production, Sandbox };

constexpr std::string_view NameOf(Environment environment) {
  return environment == Environment::Production ? "Production" : "Sandbox";
}

struct MoskAppConfiguration {
  static constexpr const char* kPath = "MoskConfigs/AppConfiguration";

  Environment environment = Environment::Production;
  std::string iosPrePermissionText;
  std::string androidPrePermissionText;
  std::string aTTPromptText = "Your data will be used to deliver personalized ads to you.";
  bool showPrePermissionPopup = false;
  bool useConsentFlow = true;
};

}  // namespace tuppence::mosk
