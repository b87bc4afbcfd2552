#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tuppence::mosk {

enum class MoskModuleKey {
  Custom = 0,
  AdManager = 1,
  AnalyticsManager = 2,
  ConsentInitializer = 3,
  RemoteConfigManager = 4,
  FirebaseWrapper = 6,   // starts the analytics service
  AppsFlyerWrapper = 7,  // attribution
  FacebookWrapper = 8,   // starts the social service
  GameAnalyticsWrapper = 9,
};

constexpr std::string_view NameOf(MoskModuleKey key) {
  constexpr std::string_view kNames[] = {
      "Custom", "AdManager",       "AnalyticsManager", "ConsentInitializer", "RemoteConfigManager",
      "5",      "FirebaseWrapper", "AppsFlyerWrapper", "FacebookWrapper",    "GameAnalyticsWrapper"};
  return kNames[static_cast<int>(key)];
}

// One module of the SDK. The core starts it once all the modules it depends on have finished. There is no
// failed state: a module that cannot finish stays pending.
class BaseInitializer : public Component {
 public:
  enum class InitStatus { NotStarted, Pending, Finished };

  Event<BaseInitializer&> ModuleInitialized;

  virtual MoskModuleKey moduleKey() const = 0;
  virtual std::vector<MoskModuleKey> moduleDependencies() const { return {}; }

  InitStatus status() const { return status_; }
  bool finalized() const { return status_ == InitStatus::Finished; }

  // False when the module has been started before.
  bool StartInit();

 protected:
  // The module's own start. It calls FinalizeInit when that is done, at once or later.
  virtual void InitStep() = 0;
  void FinalizeInit();

 private:
  InitStatus status_ = InitStatus::NotStarted;
};

}  // namespace tuppence::mosk
