#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/platform.h"
#include "sdk/common/adverts.h"
#include "sdk/common/managers.h"
#include "sdk/core/module_graph.h"
#include "sdk/core/mosk_app_configuration.h"

namespace tuppence::mosk {

std::string_view NameOf(ReachabilityStatus status);

// The one object through which the game and the SDK's modules reach each other. It is created before the
// first scene and outlives them all. It starts the modules, hands out one manager for each role, and keeps
// the player's sessions and play time.
class MoskCore : public Component {
 public:
  static inline Handle<MoskCore> Instance;

  static IUIManager& uiManager() { return *Instance->uiManager_; }
  static IAnalyticsManager& analyticsManager() { return *Instance->analyticsManager_; }
  static IAdManager& adManager() { return *Instance->adManager_; }
  static IRemoteConfigManager& remoteConfigManager() { return *Instance->remoteConfigManager_; }
  // Null when the module is missing: nothing may stand in for the player's consent.
  static IConsentManager* consentManager() { return Instance->consentManager_; }
  // Null when the asset is missing.
  static const MoskAppConfiguration* configuration() { return Instance->appConfiguration_; }
  static bool isSandbox() { return configuration() && configuration()->environment == Environment::Sandbox; }

  Event<MoskModuleKey> ModuleInitialized;
  Event<ReachabilityStatus> NetworkReachabilityChanged;
  std::vector<int> retentionDaysToReport{0, 1, 3, 7};

  // Any thread may ask.
  bool IsModuleFinalized(MoskModuleKey key) const { return modules_.IsModuleFinalized(key); }
  // Looks once a frame, and does not wait at all for a module that has finished.
  static Routine WaitForModule(MoskModuleKey key);
  ReachabilityStatus reachability() const { return reachability_; }

  // Names this installation.
  const std::string& moskCustomId() const { return moskCustomId_; }
  bool isFirstSession() const { return isFirstSession_; }
  int sessionCount() const;
  void SetSessionCount(int count);

  // Seconds of play: up to the last pause, since then, and both together.
  float savedSessionTime() const;
  void SetSavedSessionTime(float seconds);
  float currentSessionTime() const;
  float totalPlayTime() const { return savedSessionTime() + currentSessionTime(); }

  void Awake() override;
  void Start() override;

 private:
  void StartUp();
  void PopulateManagers();
  template <class Role, class Dummy>
  Role* PickManager();
  void OnRemoteConfigInitialized();
  void OnPauseChanged(bool paused);

  Routine ConnectionCheckRoutine(float intervals);
  void CheckConnection();

  // In mosk_core_sessions.cpp.
  void CountSession();
  void ReportFirstSession();
  void ReportNewSession();
  void EndPlaySegment(std::string eventId);

  ModuleGraph modules_;
  const MoskAppConfiguration* appConfiguration_ = nullptr;

  // A manager is a component at or below this object, or one of the dummies, so it lives as long as the core.
  std::vector<IManager*> activeManagers_;
  std::vector<std::unique_ptr<IManager>> dummies_;
  IUIManager* uiManager_ = nullptr;
  IAnalyticsManager* analyticsManager_ = nullptr;
  IAdManager* adManager_ = nullptr;
  IConsentManager* consentManager_ = nullptr;
  IRemoteConfigManager* remoteConfigManager_ = nullptr;

  // Empty from a pause to the resume: time spent away is no play, however the host orders its news.
  std::optional<std::chrono::system_clock::time_point> sessionStartTime_;
  bool isFirstSession_ = false;
  std::string moskCustomId_;
  ReachabilityStatus reachability_ = ReachabilityStatus::NotReachable;
};

}  // namespace tuppence::mosk
