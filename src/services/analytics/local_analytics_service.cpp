/*
 * Stands in for an analytics service by appending each event and user property to a journal, one
 * record per call, and by answering id requests from locally stored random ids.
 */
#include "services/analytics/local_analytics_service.h"

#include "services/random_id.h"
#include "services/service.h"

namespace tuppence::services {

void LocalAnalyticsService::CheckDependencies(Object& owner, std::function<void(DependencyStatus)> done) {
  // The state is taken now, at the time of the call, and not when the callback runs.
  const auto status = journal_.isWorking() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
  Later(owner, [done = std::move(done), status] { done(status); });
}

void LocalAnalyticsService::LogEvent(std::string_view name, const Fields& parameters) {
  journal_.Append("event", {{"name", std::string(name)}}, parameters);
}

void LocalAnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
  journal_.Append("user_property", {{"name", std::string(name)}, {"value", std::string(value)}});
}

void LocalAnalyticsService::SetUserId(std::string_view id) {
  journal_.Append("user_id", {{"value", std::string(id)}});
}

void LocalAnalyticsService::LookUp(std::string_view key, IdCallback done) {
  // The id is looked up here on the calling thread, while the capture is built. Only the callback
  // runs on the worker.
  worker_.Queue([done = std::move(done), id = StoredRandomId(key)] { done(id); });
}

}  // namespace tuppence::services
