/*
 * Tells the resources how to build each module and provider, then creates the dispatcher and the
 * core. Registration only stores a recipe under a path, and the component comes into being when
 * that template is used. Registration therefore has to come before the start, and a project can
 * put its own templates in between. The ad milestones are added last, as they depend on the remote
 * config manager that the core ended up with.
 */
#include "sdk/setup.h"

#include "engine/scene/resources.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/al_ad_provider.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/facebook_wrapper.h"
#include "sdk/analytics/firebase_wrapper.h"
#include "sdk/attribution/adjust_analytics_provider.h"
#include "sdk/attribution/adjust_initializer.h"
#include "sdk/attribution/skan_events.h"
#include "sdk/consent/consent_initializer.h"
#include "sdk/core/dispatcher.h"
#include "sdk/core/dummy_managers.h"
#include "sdk/core/mosk_core.h"
#include "sdk/remote_config/remote_config_manager.h"

namespace tuppence::mosk {
namespace {

constexpr SKANEvents::AdImpressionThreshold kAdMilestones[] = {{3, 0}, {5, 1}, {10, 3}, {25, 5}, {50, 10}};

template <class T>
void AddTemplateOf(const std::string& path) {
  // The lambda captures nothing, since the type alone says what to add, so the template can be
  // kept and run at any later time.
  Resources::AddTemplate(path, [](SceneObject& root) { root.Add<T>(); });
}

// The component reads its remote table once, as it starts, so it is added only when that table can be there:
// at once when no module brings remote values, as the do-nothing manager never reports itself ready.
void AddMilestones(MoskCore& core) {
  // Holds the core by reference and may run long after this function has returned, so the core has
  // to be alive whenever it runs.
  const auto add = [&core] {
    core.object().Add<SKANEvents>(std::vector(std::begin(kAdMilestones), std::end(kAdMilestones)));
  };
  IRemoteConfigManager& remote = MoskCore::remoteConfigManager();
  // The type is checked because a manager that is merely not ready yet looks the same through
  // IsInitalized(). Waiting for the do-nothing one would mean that the component is never added.
  if (!remote.IsInitalized() && dynamic_cast<DummyRemoteConfigManager*>(&remote)) return add();
  WhenInitialized(remote, core, add);
}

}  // namespace

void RegisterModules() {
  AddTemplateOf<AdManager>("Initializers/Adverts");
  AddTemplateOf<AnalyticsManager>("Initializers/Analytics");
  AddTemplateOf<ConsentInitializer>("Initializers/Consent");
  AddTemplateOf<RemoteConfigManager>("Initializers/RemoteConfig");
  AddTemplateOf<FirebaseInitializer>("Initializers/AnalyticsService");
  AddTemplateOf<AdjustInitializer>("Initializers/Attribution");
  AddTemplateOf<FacebookInitializer>("Initializers/Social");

  AddTemplateOf<FirebaseAnalyticsProvider>("AnalyticsProviders/AnalyticsService");
  AddTemplateOf<FacebookAnalyticsProvider>("AnalyticsProviders/Social");
  AddTemplateOf<AdjustAnalyticsProvider>("AnalyticsProviders/Attribution");

  AddTemplateOf<ALAdProvider>("AdProviders/Mediation");
}

void StartSdk() {
  Dispatcher::Initialize();
  // The core must exist first: the milestones go on its scene object, and AddMilestones asks it
  // for the remote config manager straight away.
  AddMilestones(SceneObject::Create("MoskCore").Add<MoskCore>());
}

}  // namespace tuppence::mosk
