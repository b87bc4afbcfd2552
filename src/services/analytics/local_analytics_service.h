#pragma once

#include "services/analytics/analytics_service.h"
#include "services/journal.h"
#include "services/worker_pool.h"

namespace tuppence::services {

// Keeps everything in analytics.jsonl in the data folder.
class LocalAnalyticsService final : public IAnalyticsService {
 public:
  void CheckDependencies(Object& owner, std::function<void(DependencyStatus)> done) override;
  bool isCrashReportingEnabled() const override { return false; }

  void LogEvent(std::string_view name, const Fields& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetUserId(std::string_view id) override;

  void RequestAnalyticsId(IdCallback done) override { LookUp("local-analytics-id", std::move(done)); }
  void RequestInstallationId(IdCallback done) override { LookUp("local-installation-id", std::move(done)); }

 private:
  void LookUp(std::string_view key, IdCallback done);

  Journal journal_{"analytics.jsonl"};
  WorkerPool worker_;  // last, so that its jobs end while the journal is still there
};

}  // namespace tuppence::services
