/*
 * Has the analytics service check its dependencies, and finishes the module from the callback, so
 * whatever waits for this module goes on only after the check has answered.
 */
#include "sdk/analytics/firebase_initializer.h"

#include "engine/core/log.h"
#include "sdk/common/log_text.h"
#include "services/analytics/analytics_service.h"

namespace tuppence::mosk {

void FirebaseInitializer::InitStep() {
  Log::Info("[MOSK][FIR] Initializing Firebase");
  auto& service = services::Service<services::IAnalyticsService>();
  service.CheckDependencies(*this, [this, &service](services::DependencyStatus status) {
    if (status == services::DependencyStatus::Available) {
      Log::Info("[MOSK][FIR] Firebase Initialized! Crashlytics: {}",
                BoolText(service.isCrashReportingEnabled()));
    } else {
      // A failed check is only logged here; those who wait for the module are not told of it.
      Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
    }
    FinalizeInit();
  });
}

}  // namespace tuppence::mosk
