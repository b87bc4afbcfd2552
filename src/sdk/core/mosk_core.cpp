/*
 * Brings the SDK up in a fixed order: modules are created, a manager is picked for each role, the
 * managers are initialised, and only then do modules start. Afterwards application events drive
 * it: a pause or quit ends a play segment, a resume opens a new one, and resume, focus and a timer
 * each recheck the connection. Roles without an active component get a dummy, except consent,
 * which stays null.
 */
#include "sdk/core/mosk_core.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "sdk/common/log_text.h"
#include "sdk/core/dummy_managers.h"

namespace tuppence::mosk {
namespace {

constexpr float kConnectionCheckSeconds = 3;

template <class Role>
Role* FindActive(const SceneObject& root) {
  for (Component* component : root.GetAllInChildren<Component>()) {
    auto* manager = dynamic_cast<Role*>(component);
    // Skips objects already marked for destruction, such as a module with a duplicate key that
    // GatherInitializers has just discarded.
    if (manager && component->object().activeInHierarchy() && !component->object().isDoomed()) return manager;
  }
  return nullptr;
}

}  // namespace

std::string_view NameOf(ReachabilityStatus status) {
  // Indexed by the enum's numeric value, so the names must keep the order of ReachabilityStatus.
  constexpr std::string_view kNames[] = {"NotReachable", "ReachableViaCarrierDataNetwork",
                                         "ReachableViaLocalAreaNetwork"};
  return kNames[static_cast<int>(status)];
}

void MoskCore::Awake() {
  if (Instance) {
    // A second core removes only its own component and leaves the first one's state and
    // subscriptions alone.
    DestroyComponent(*this);
    return;
  }
  // Set before StartUp, because the static accessors go through it and modules started there may
  // use them.
  Instance = this;
  KeepAcrossScenes(object());
  StartUp();

  Application& application = Global<Application>();
  application.PauseChanged.Subscribe(*this, &MoskCore::OnPauseChanged);
  application.FocusChanged.Subscribe(*this, [this](bool focused) {
    if (focused) CheckConnection();
  });
  application.Quitting.Subscribe(*this, [this] { EndPlaySegment("SessionTimeQuit"); });
}

void MoskCore::Start() { StartRoutine(ConnectionCheckRoutine(kConnectionCheckSeconds)); }

void MoskCore::StartUp() {
  sessionStartTime_ = Time::utcNow();
  CountSession();
  appConfiguration_ = Resources::Find<MoskAppConfiguration>(MoskAppConfiguration::kPath);
  if (!appConfiguration_) LogMissingConfiguration("[MOSK][CORE] ", "app");

  // Connected before any module starts, so completions that happen during start-up are passed on
  // too.
  modules_.ModuleInitialized.Subscribe(*this, [this](MoskModuleKey key) { ModuleInitialized.Raise(key); });
  modules_.GatherInitializers(object());
  // The managers are searched for among the modules just created, and must be in place before
  // those modules start and ask for them.
  PopulateManagers();
  for (IManager* manager : activeManagers_) manager->Initialize();
  modules_.CheckAndTriggerInitializers();

  if (isFirstSession_) ReportFirstSession();
  WhenInitialized(*remoteConfigManager_, *this, [this] { OnRemoteConfigInitialized(); });
  ReportNewSession();
  // Set again so that play is measured from the end of start-up, leaving out the time spent on the
  // steps above.
  sessionStartTime_ = Time::utcNow();
}

template <class Role, class Dummy>
Role* MoskCore::PickManager() {
  Role* manager = FindActive<Role>(object());
  // The list owns the dummy on the heap, so the raw pointer stays valid when the list grows.
  if (!manager) manager = static_cast<Dummy*>(dummies_.emplace_back(std::make_unique<Dummy>()).get());
  activeManagers_.push_back(manager);
  return manager;
}

void MoskCore::PopulateManagers() {
  uiManager_ = PickManager<IUIManager, DummyUIManager>();
  analyticsManager_ = PickManager<IAnalyticsManager, DummyAnalyticsManager>();
  adManager_ = PickManager<IAdManager, DummyAdManager>();
  consentManager_ = FindActive<IConsentManager>(object());
  if (consentManager_) {
    activeManagers_.push_back(consentManager_);
  } else {
    Log::Warning("[MOSK][CORE] No consent module is found. Whatever waits for consent will not start.");
  }
  remoteConfigManager_ = PickManager<IRemoteConfigManager, DummyRemoteConfigManager>();
}

Routine MoskCore::WaitForModule(MoskModuleKey key) {
  while (!Instance->IsModuleFinalized(key)) co_await NextFrame();
}

void MoskCore::OnRemoteConfigInitialized() {
  const std::string name = remoteConfigManager_->GetString(MoskRemoteKeys::kExperimentName, "");
  const std::string variant = remoteConfigManager_->GetString(MoskRemoteKeys::kExperimentVariant, "");
  // No experiment name means no event; an empty variant is still reported.
  if (name.empty()) return;
  analyticsManager_->LogEvent("abtest_start", {{"abtest_name", name}, {"abtest_variant", variant}});
}

void MoskCore::OnPauseChanged(bool paused) {
  if (paused) {
    EndPlaySegment("SessionTime");
  } else {
    sessionStartTime_ = Time::utcNow();
    CheckConnection();
  }
}

Routine MoskCore::ConnectionCheckRoutine(float intervals) {
  // Assumes a local network before the first check, so an event is raised at launch only if the
  // actual status differs, for instance when the device is offline.
  reachability_ = ReachabilityStatus::ReachableViaLocalAreaNetwork;
  CheckConnection();
  Log::Info("[INTERNET] Network reachability: {}", NameOf(reachability_));
  for (;;) {
    // Counts real time, so the checks go on while game time stands still.
    co_await WaitForSecondsRealtime(intervals);
    CheckConnection();
  }
}

void MoskCore::CheckConnection() {
  const ReachabilityStatus status = Global<Platform>().reachability();
  // Several triggers may call this close together; listeners are told only about a change.
  if (status == reachability_) return;
  Log::Info("[INTERNET] Network reachability changed from {} to {}", NameOf(reachability_), NameOf(status));
  // Stored before the event, so a listener that reads reachability() sees the new status.
  reachability_ = status;
  NetworkReachabilityChanged.Raise(status);
}

}  // namespace tuppence::mosk
