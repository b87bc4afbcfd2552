// The JSON form of the configuration assets: each key is the name of its field, and may be left out.

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/resources.h"
#include "sdk/ads/ad_config.h"
#include "sdk/attribution/adjust_attrib_configuration.h"
#include "sdk/core/mosk_app_configuration.h"
#include "sdk/remote_config/remote_configuration.h"
#include "sdk/setup.h"

namespace tuppence {
namespace {

// Enumerations go by name. The library's own mapping would take a misspelt one for the first.
template <class Enum>
Enum EnumNamed(const nlohmann::json& name, Enum first, Enum last) {
  // Tries each number from first to last, both included, so the enumerators must be contiguous and
  // NameOf must cover them all. The match is exact, including case.
  for (int number = static_cast<int>(first); number <= static_cast<int>(last); ++number) {
    // A JSON value that is not a string equals none of the names, so a number is refused like a
    // misspelling.
    if (name == NameOf(static_cast<Enum>(number))) return static_cast<Enum>(number);
  }
  // Ends up in the catch of RegisterConfiguration, so one wrong name, such as "Sandbx" for
  // "Sandbox", rejects the whole asset and is quoted in the log.
  throw std::invalid_argument(name.dump() + " is not one of the choices");
}

}  // namespace

namespace services {

// Stands in the namespace of the enum because the JSON library finds from_json by
// argument-dependent lookup.
static void from_json(const nlohmann::json& json, AttributionLogLevel& level) {
  // The range begins at Verbose, which is 1. NameOf subtracts 1 to index its table, so starting
  // from 0 would read in front of it.
  level = EnumNamed(json, AttributionLogLevel::Verbose, AttributionLogLevel::Suppress);
}

}  // namespace services

namespace mosk {

static void from_json(const nlohmann::json& json, Environment& environment) {
  environment = EnumNamed(json, Environment::Production, Environment::Sandbox);
}

static void from_json(const nlohmann::json& json, RemoteVariableType& type) {
  // The bounds are the enum's first and last members. A type added after Bool would be refused
  // until the upper bound is moved.
  type = EnumNamed(json, RemoteVariableType::Int, RemoteVariableType::Bool);
}

// In these macros a key that is left out takes its value from a default-constructed object. A
// RemoteConfiguration without "variables" thus keeps its four built-in entries, while an empty
// list leaves none. Renaming a field listed here also renames its JSON key. The typed values of
// RemoteVariable are not listed, as Parse() derives them from stringValue.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MoskAppConfiguration, environment, iosPrePermissionText,
                                                androidPrePermissionText, aTTPromptText,
                                                showPrePermissionPopup, useConsentFlow)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RemoteVariable, key, stringValue, type, updateOnRefresh)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RemoteConfiguration, variables)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdjustEventEntry, eventId, adjustEventToken)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdjustAttribConfiguration, appToken, adjustEvents, secretId,
                                                info1, info2, info3, info4, logLevel, bypassAppSecret)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdConfig, ironSourceAppKeyIOS, ironSourceAdQualityAppKeyIOS,
                                                ironSourceAppKeyAndroid, ironSourceAdQualityAppKeyAndroid,
                                                appLovinSdkKey, appLovinIntAdUnitAndroid,
                                                appLovinRewardedAdUnitAndroid, appLovinBannerAdUnitAndroid,
                                                appLovinIntAdUnitIOS, appLovinRewardedAdUnitIOS,
                                                appLovinBannerAdUnitIOS, gADApplicationIdentifierIOS,
                                                gADApplicationIdentifierAndroid, useMediationAutoRefresh)

template <class Configuration>
static void RegisterConfiguration() {
  const auto json = LoadConfigAsset(Configuration::kPath);
  if (!json) return;  // the module that needs it says so
  try {
    // The conversion finishes before anything is added, so a malformed asset leaves no half-filled
    // configuration behind.
    Resources::Add(Configuration::kPath, json->template get<Configuration>());
  } catch (const std::exception& error) {
    Log::Error("[MOSK] {} is malformed: {}", Configuration::kPath, error.what());
  }
}

// Each asset is handled on its own, and they do not depend on this order.
void RegisterConfigurations() {
  RegisterConfiguration<MoskAppConfiguration>();
  RegisterConfiguration<RemoteConfiguration>();
  RegisterConfiguration<AdjustAttribConfiguration>();
  RegisterConfiguration<AdConfig>();
}

}  // namespace mosk
}  // namespace tuppence
