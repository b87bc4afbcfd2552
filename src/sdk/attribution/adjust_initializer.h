#pragma once

#include "sdk/attribution/adjust_attrib_configuration.h"
#include "sdk/common/base_initializer.h"

namespace tuppence::mosk {

// Starts the attribution service once consent is known, passes what it finds on to analytics, and reports the
// revenue of adverts to it.
class AdjustInitializer : public BaseInitializer {
 public:
  MoskModuleKey moduleKey() const override { return MoskModuleKey::AppsFlyerWrapper; }

  void Awake() override;

 private:
  void InitStep() override;
  Routine WaitForConsent();
  services::AttributionSettings MakeSettings();
  void StartService();

  static void OnAttributionChanged(Handle<AdjustInitializer> self, const services::Attribution& attribution);
  void ReportAttribution(const services::Attribution& attribution);
  void SetAnalyticsAttribution(const std::optional<services::Attribution>& attribution);

  const AdjustAttribConfiguration* attribConfiguration_ = nullptr;
  Handle<SceneObject> listener_;  // owns the subscriptions to the service
};

}  // namespace tuppence::mosk
