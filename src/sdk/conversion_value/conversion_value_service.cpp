/*
 * Builds a request from the configuration, the tracking flag and the revenue, posts it with
 * retries, and passes a usable answer to the platform's hook before calling back. Init may apply a
 * value derived from the install date first, which a later answer then replaces. The awaitable
 * variant wraps the callback one: the callback fills a shared slot, and the waiting routine polls
 * that slot once a frame.
 */
#include "sdk/conversion_value/conversion_value_service.h"

#include "engine/core/global.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/time.h"
#include "engine/io/web_request.h"

namespace Cardell::Vantry::ConversionValue {

using namespace tuppence;

namespace {

// Values from the install date run from 0 to 3.
constexpr int kFallbackValues = 4;
// The delay doubles after each failure, which makes three attempts.
constexpr int kFirstRetryMilliseconds = 3;
constexpr int kLastRetryMilliseconds = 12;

// Drops the fraction: 1.9 seconds become 1.
int WholeSeconds(TimePoint::duration span) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(span).count());
}

// NOLINTBEGIN(*-reference-coroutine-parameters): the results belong to the awaiting routine
Routine Post(std::string url, std::string json, WebResponse& result) {
  auto request = WebRequest::Post(std::move(url), std::move(json), "application/json");
  try {
    co_await request.Send();
    result = {request.responseCode() == 200, request.error(), request.text()};
  } catch (const std::exception& error) {
    // Success stays false here, so an exception while sending counts as one more failed attempt
    // and does not leave this routine.
    result = {.error = error.what()};
  }
}

Routine Await(std::shared_ptr<std::optional<ConversionValueService::Answer>> arrival,
              Handle<ConversionValueService> service, ConversionValueService::Answer& answer) {
  while (service && !arrival->has_value()) co_await NextFrame();
  // If the service went away before an answer arrived, the caller gets the same empty answer as
  // after failed attempts.
  answer = arrival->value_or(std::nullopt);
}
// NOLINTEND(*-reference-coroutine-parameters)

}  // namespace

ConversionValueService::ConversionValueService(std::shared_ptr<const IAttService> attService,
                                               ConversionValueServiceConfig config)
    : attService_(std::move(attService)), config_(std::move(config)) {
  Instance = this;
}

void ConversionValueService::Init() {
  // Outside a first session nothing is applied here, so a value from an earlier run is not
  // overwritten by the fallback.
  if (config_.isFirstSession) UpdateConversionValue(GetConversionValueFromInstallDate(), "", Time::utcNow());
}

int ConversionValueService::GetConversionValueFromInstallDate() const {
  // Whole days since the epoch, so installations on the same UTC day share a value: day 20001
  // gives 20001 % 4 = 1, and the next day gives 2.
  const auto days = std::chrono::floor<std::chrono::days>(config_.appInstallTime.time_since_epoch());
  return static_cast<int>(days.count() % kFallbackValues);
}

void ConversionValueService::UpdateConversionValue(const ConversionValueResponse& response,
                                                   TimePoint requestTime) {
  UpdateConversionValue(response.conversionValue, response.conversionValueCoarse, requestTime);
}

ConversionValueRequest ConversionValueService::MakeRequest(float ltv, TimePoint requestTime) const {
  return {.gameBundleId = Global<Platform>().identifier,
          .platform = platform(),
          .country = config_.country,
          .trackingLimited = attService_->isUserTrackingLimited(),
          .firstOpenTime = WholeSeconds(config_.appInstallTime.time_since_epoch()),
          .secondsSinceInstall = WholeSeconds(requestTime - config_.appInstallTime),
          .accumulatedRevenue = ltv};
}

void ConversionValueService::SendConversionValueRequest(float ltv, Callback callback) {
  // Read once, so that the seconds since install in the request and the time given to the hook
  // describe the same moment, however long the retries take.
  const TimePoint requestTime = Time::utcNow();
  const ConversionValueRequest request = MakeRequest(ltv, requestTime);
  Log::Info("Sending ConversionValueRequest: {}", request.ToString());
  StartRoutine(*this, Send(request.ToJson(), requestTime, std::move(callback)));
}

Routine ConversionValueService::SendConversionValueRequestAsync(float ltv, Answer& answer) {
  // The exchange belongs to the service and the wait to the caller, and either may end first.
  const auto arrival = std::make_shared<std::optional<Answer>>();
  // The callback writes only to the shared slot, never to `answer`, which may be gone if the
  // awaiting routine ended early.
  SendConversionValueRequest(ltv, [arrival](const Answer& arrived) { arrival->emplace(arrived); });
  return Await(arrival, this, answer);
}

Routine ConversionValueService::Send(std::string json, TimePoint requestTime, Callback callback) {
  Answer answer;
  // The delays are 3, 6 and 12; the next doubling gives 24, which exceeds the last delay and ends
  // the loop.
  for (int retryDelay = kFirstRetryMilliseconds; retryDelay <= kLastRetryMilliseconds; retryDelay *= 2) {
    WebResponse web;
    // The url and the JSON are copied for each attempt, since a retry needs them again.
    Routine post = Post(config_.url, json, web);
    co_await post;
    // A 200 whose body does not parse leaves the answer empty, so it is retried like a failed
    // request.
    if (web.success) answer = ConversionValueResponse::FromJson(web.response);
    if (answer) break;
    Log::Warning("A ConversionValueRequest failed: {}", web.error.empty() ? "no usable answer" : web.error);
    co_await WaitForSecondsRealtime(retryDelay / 1000.0);
  }
  // Applied before the callback runs, so the caller can already rely on the new value. Without an
  // answer the earlier value stays.
  if (answer) Guarded("applying a conversion value", [&] { UpdateConversionValue(*answer, requestTime); });
  if (callback) callback(answer);
}

}  // namespace Cardell::Vantry::ConversionValue
