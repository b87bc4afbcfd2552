#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Cardell::Vantry::ConversionValue {

struct ConversionValueRequest {
  std::string gameBundleId;
  std::string platform;
  std::string country;
  bool trackingLimited = false;
  int firstOpenTime = 0;  // Unix seconds
  int secondsSinceInstall = 0;
  float accumulatedRevenue = 0;

  std::string ToString() const;
  std::string ToJson() const;
};

struct ConversionValueResponse {
  int conversionValue = 0;
  std::string conversionValueCoarse;

  // Empty unless the text is a JSON object whose two keys, where present, are of the right types.
  static std::optional<ConversionValueResponse> FromJson(std::string_view text);
  std::string ToString() const;
};

// How one POST ended.
struct WebResponse {
  bool success = false;  // the status is exactly 200
  std::string error;
  std::string response;
};

}  // namespace Cardell::Vantry::ConversionValue
