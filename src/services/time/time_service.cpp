/*
 * Gets the current time in whole Unix seconds, from a web server's JSON answer or from the
 * device's clock. Both routines suspend before they write, so the caller's optional must outlive
 * the wait.
 */
#include "services/time/time_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "toolkit/extensions/time_extensions.h"

namespace tuppence::services {
namespace {

constexpr std::string_view kPath = "/v2/time";

// {"time": "1700000000999"}, in milliseconds.
std::optional<std::int64_t> ReadSeconds(std::string_view answer) {
  const auto json = ParseJson(answer);
  if (!json || !json->contains("time")) return std::nullopt;
  const nlohmann::json& time = json->at("time");
  // Takes the number quoted or bare, since dump() turns a bare 1700000000999 into the same digits.
  // The division then gives 1700000000. A parse failure counts as 0, which the check below
  // rejects, as it does anything under 1000.
  const auto milliseconds =
      ParseNumber<std::int64_t>(time.is_string() ? time.get<std::string>() : time.dump());
  const std::int64_t seconds = milliseconds.value_or(0) / 1000;
  return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

}  // namespace

WebTimeService::WebTimeService(std::string_view endpoint) : url_(endpoint) {
  if (url_.ends_with('/')) url_.pop_back();
  if (!url_.ends_with(kPath)) url_ += kPath;
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): the result belongs to the awaiting routine
Routine WebTimeService::Ask(std::optional<std::int64_t>& unixSeconds) {
  auto request = WebRequest::Get(url_);
  co_await request.Send();
  if (request.result() != WebRequest::Result::Success) {
    Log::Error("[TIME] {}", NameOf(request.result()));
  } else if (const auto seconds = ReadSeconds(request.text())) {
    unixSeconds = seconds;
  } else {
    Log::Error("[TIME] {}", NameOf(WebRequest::Result::DataProcessingError));
  }
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): the result belongs to the awaiting routine
Routine DeviceTimeService::Ask(std::optional<std::int64_t>& unixSeconds) {
  co_await NextFrame();
  unixSeconds = TimeExtensions::TotalSeconds(Time::utcNow());
}

}  // namespace tuppence::services
