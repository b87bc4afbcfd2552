#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "services/service.h"

namespace tuppence::services {

// Where an installation came from.
struct Attribution {
  std::string adid;
  std::string network;
  std::string adgroup;
  std::string campaign;
  std::string creative;
  std::string trackerName;
  std::string trackerToken;
  std::string costType;
  std::optional<double> costAmount;
  std::string costCurrency;
  std::string fbInstallReferrer;
};

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

enum class AttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionSettings {
  enum class Environment { Production, Sandbox };
  struct AppSecret {
    std::int64_t id = 0;
    std::array<std::int64_t, 4> parts{};
  };

  std::string appToken;
  Environment environment = Environment::Production;
  bool allowSuppressLogLevel = false;
  std::optional<AppSecret> appSecret;
  std::string externalDeviceId;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  // By token. A service that keeps its records where people can read them shows these instead of the tokens.
  std::map<std::string, std::string, std::less<>> eventNames;
  // Runs on a worker thread.
  std::function<void(const Attribution&)> attributionChanged;
};

constexpr std::string_view NameOf(AttributionSettings::Environment environment) {
  return environment == AttributionSettings::Environment::Production ? "Production" : "Sandbox";
}

constexpr std::string_view NameOf(AttributionLogLevel level) {
  constexpr std::string_view kNames[] = {"Verbose", "Debug", "Info", "Warn", "Error", "Assert", "Suppress"};
  return kNames[static_cast<int>(level) - 1];
}

// Finds out which campaign brought the player, and is told what the player has been worth.
class IAttributionService {
 public:
  virtual ~IAttributionService() = default;

  // Each with the service's message.
  Event<const std::string&> SessionSucceeded;
  Event<const std::string&> SessionFailed;

  virtual void Start(AttributionSettings settings) = 0;
  virtual bool isEnabled() const = 0;
  virtual void TrackMeasurementConsent(bool consent) = 0;
  virtual void AddSessionCallbackParameter(std::string_view name, std::string_view value) = 0;

  // Empty until the service has decided.
  virtual std::optional<Attribution> attribution() const = 0;

  virtual void TrackEvent(std::string_view eventToken) = 0;
  virtual void TrackAdRevenue(const AdRevenue& report) = 0;
};

}  // namespace tuppence::services
