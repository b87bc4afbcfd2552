#pragma once

#include "engine/core/routine.h"
#include "services/attribution/attribution_service.h"
#include "services/journal.h"
#include "services/worker_pool.h"

namespace tuppence::services {

// Keeps everything but tokens and the app's secret in attribution.jsonl in the data folder. Shortly after its
// first start it decides that the installation is organic.
class LocalAttributionService final : public IAttributionService, private Object {
 public:
  void Start(AttributionSettings settings) override;
  bool isEnabled() const override { return enabled_; }
  void TrackMeasurementConsent(bool consent) override;
  void AddSessionCallbackParameter(std::string_view name, std::string_view value) override;

  std::optional<Attribution> attribution() const override;

  void TrackEvent(std::string_view eventToken) override;
  void TrackAdRevenue(const AdRevenue& report) override;

 private:
  Routine RunSession(std::function<void(const Attribution&)> attributionChanged);
  void Attribute(std::function<void(const Attribution&)> attributionChanged);

  Journal journal_{"attribution.jsonl"};
  decltype(AttributionSettings::eventNames) eventNames_;
  bool enabled_ = false;
  WorkerPool worker_;
};

}  // namespace tuppence::services
