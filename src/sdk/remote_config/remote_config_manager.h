/*
 * Declares the manager that holds the local table, the set of remote keys and the mode deciding
 * which of them a read may use. Initialize fills the table and the defaults, and InitStep then
 * hands those defaults to the service and starts a chain of callbacks: fetch, activate, finish.
 * The getters work at any point of that chain, and simply see more once activation has switched
 * the mode to Remote.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "sdk/common/base_initializer.h"
#include "sdk/common/managers.h"
#include "sdk/remote_config/remote_configuration.h"
#include "services/remote_config/remote_config_service.h"

namespace tuppence::mosk {

// Fetches and activates the service's values once a launch, and serves them before the local table's. The
// module finishes however the service fares.
class RemoteConfigManager : public BaseInitializer, public IRemoteConfigManager {
 public:
  MoskModuleKey moduleKey() const override { return MoskModuleKey::RemoteConfigManager; }
  std::vector<MoskModuleKey> moduleDependencies() const override { return {MoskModuleKey::FirebaseWrapper}; }

  void Initialize() override;
  bool IsInitalized() const override { return isInitialized_; }

  RemoteConfigMode GetMode() const override { return mode_; }
  // Takes effect with the next read, but a later successful activation sets the mode to Remote
  // again.
  void SetMode(RemoteConfigMode mode) override { mode_ = mode; }

  bool HasKey(std::string_view key) const override;
  bool GetBool(std::string_view key, bool defaultValue) override;
  int GetInt(std::string_view key, int defaultValue) override;
  float GetFloat(std::string_view key, float defaultValue) override;
  std::string GetString(std::string_view key, std::string_view defaultValue) override;

 private:
  using Outcome = services::IRemoteConfigService::Outcome;

  // Failed reads of one key that follow each other closely, in real time.
  struct FailureStreak {
    // A failure whose time equals this one is the one that warns.
    double first;
    // Moves with each failure, so a streak lasts as long as the gaps stay short, however long it
    // is in total.
    double latest;
  };

  std::optional<services::RemoteValue> FindRemote(std::string_view key) const;
  const RemoteVariable* FindLocal(std::string_view key, RemoteVariableType type) const;
  // Defined in remote_config_manager.cpp, so it can be instantiated only there.
  template <class T>
  T OrDefault(std::optional<T> converted, T defaultValue, std::string_view key, std::string_view typeName);
  void WarnOfFailedRead(std::string_view key, std::string_view typeName);

  // In remote_config_manager_fetch.cpp.
  void InitStep() override;
  void OnFetched(const Outcome& fetch);
  void OnActivated(bool fetched, const Outcome& activation);
  void OnSuccessfulFetch();
  void Finish();

  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, RemoteVariable, std::less<>> localVariables_;
  services::IRemoteConfigService::Values defaults_;
  RemoteConfigMode mode_ = RemoteConfigMode::DefaultParameter;
  bool isInitialized_ = false;
  // A snapshot taken at activation. FindRemote asks the service only for keys in it.
  std::set<std::string, std::less<>> remoteKeys_;
  // The stored date as it was before this launch's fetch replaced it.
  std::string previousFetchTime_;
  // Entries are reused for later streaks and not removed, so there is at most one per key that has
  // failed.
  std::map<std::string, FailureStreak, std::less<>> failures_;
};

}  // namespace tuppence::mosk
