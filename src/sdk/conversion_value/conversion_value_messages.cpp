/*
 * Turns a request into log text or JSON, and turns the endpoint's JSON into a response. Parsing is
 * strict about types but lenient about absence: a wrong type rejects the whole answer, while a
 * missing or null key keeps the field's default.
 */
#include "sdk/conversion_value/conversion_value_messages.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <iterator>
#include <limits>

#include "engine/io/files.h"
#include "sdk/common/log_text.h"

namespace Cardell::Vantry::ConversionValue {
namespace {

// The double that the float's shortest text names, so that 0.1f goes out as 0.1 and not with the digits that
// widening it would show.
double AsWritten(float value) {
  // The shortest text of a float, with sign and exponent, takes well under 32 characters, so the
  // conversion cannot run out of room.
  char text[32];
  const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
  double written = value;
  std::from_chars(std::begin(text), end, written);
  return written;
}

}  // namespace

std::string ConversionValueRequest::ToString() const {
  return fmt::format(
      "gameBundleId: {}, platform: {}, country: {}, trackingLimited: {},"
      "firstOpenTime: {}, secondsSinceInstall: {}, accumulatedRevenue: {}",
      gameBundleId, platform, country, tuppence::mosk::BoolText(trackingLimited), firstOpenTime,
      secondsSinceInstall, accumulatedRevenue);
}

std::string ConversionValueRequest::ToJson() const {
  using Json = nlohmann::ordered_json;
  // The ordered type keeps the keys in the order written here; the plain json type would sort
  // them.
  const Json json{{"gameBundleId", gameBundleId},
                  {"platform", platform},
                  {"country", country},
                  {"trackingLimited", trackingLimited},
                  {"firstOpenTime", firstOpenTime},
                  {"secondsSinceInstall", secondsSinceInstall},
                  {"accumulatedRevenue", AsWritten(accumulatedRevenue)}};
  // Invalid UTF-8 in a string becomes the replacement character; under the default handler dump
  // would throw. The -1 keeps the output on one line.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<ConversionValueResponse> ConversionValueResponse::FromJson(std::string_view text) {
  auto json = tuppence::ParseJson(text);
  // The lookups below use operator[], which throws on arrays and scalars. On an object it adds a
  // null for a missing key, so missing and null take the same path.
  if (!json || !json->is_object()) return std::nullopt;

  ConversionValueResponse response;
  if (const nlohmann::json& value = (*json)["conversionValue"]; !value.is_null()) {
    // Read as a double, so that the largest integers do not wrap round into the range.
    using Limits = std::numeric_limits<int>;
    // For example, 4294967296 is an integer but exceeds 2147483647 and is rejected, as is 1.0,
    // which is not stored as an integer.
    if (!value.is_number_integer() || value.get<double>() < Limits::min() ||
        value.get<double>() > Limits::max()) {
      return std::nullopt;
    }
    response.conversionValue = value;
  }
  if (const nlohmann::json& coarse = (*json)["conversionValueCoarse"]; !coarse.is_null()) {
    if (!coarse.is_string()) return std::nullopt;
    response.conversionValueCoarse = coarse;
  }
  return response;
}

std::string ConversionValueResponse::ToString() const {
  return fmt::format("conversionValue: {}, conversionValueCoarse: {}", conversionValue,
                     conversionValueCoarse);
}

}  // namespace Cardell::Vantry::ConversionValue
