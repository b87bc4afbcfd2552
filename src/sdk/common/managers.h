#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "sdk/common/mosk_analytics_event.h"

// The roles that MoskCore hands out. Each is found by the core, or stood in for by a manager that does
// nothing.
namespace tuppence::mosk {

// What every role has in common.
class IManager {
 public:
  virtual ~IManager() = default;

  Event<> Initialized;

  // Called by the core before any module starts.
  virtual void Initialize() {}
  virtual void Dispose() {}
  virtual bool IsInitalized() const = 0;
};

// Calls back now if the manager is ready, and otherwise when it says so.
inline void WhenInitialized(IManager& manager, Object& owner, std::function<void()> callback) {
  if (manager.IsInitalized()) {
    callback();
  } else {
    manager.Initialized.Subscribe(owner, std::move(callback));
  }
}

// Where every analytics event of the game and of the SDK goes.
class IAnalyticsManager : public IManager, public IEventSink {};

class IUIManager : public IManager {
 public:
  virtual void LevelEnd() = 0;
};

// The player's answer about tracking. Incompatible: the platform has no such question.
enum class ATTResponseStatus { Authorized, DeniedOrRestricted, NotDetermined, Incompatible, Other };

constexpr std::string_view NameOf(ATTResponseStatus status) {
  constexpr std::string_view kNames[] = {"Authorized", "DeniedOrRestricted", "NotDetermined", "Incompatible",
                                         "Other"};
  return kNames[static_cast<int>(status)];
}

constexpr bool AllowsTracking(ATTResponseStatus status) {
  return status == ATTResponseStatus::Authorized || status == ATTResponseStatus::Incompatible;
}

class IConsentManager : public IManager {
 public:
  Event<ATTResponseStatus> ATTResponse;

  // Means something only once the manager is initialised.
  virtual ATTResponseStatus attStatus() const = 0;
};

// Where reads look before they fall back on the caller's default.
enum class RemoteConfigMode {
  DefaultParameter,  // nowhere
  Local,             // the local table
  Remote,            // the service's active values, then the local table
};

// The SDK's own keys that more than one of its modules reads.
namespace MoskRemoteKeys {
inline constexpr std::string_view kPrePermissionContent = "PrePermissionContent";
inline constexpr std::string_view kPrePermissionDelay = "PrePermissionDelay";
inline constexpr std::string_view kExperimentName = "FIRName";
inline constexpr std::string_view kExperimentVariant = "FIRVariant";
}  // namespace MoskRemoteKeys

// Reading a number or a switch allocates nothing, so it may be done every frame.
class IRemoteConfigManager : public IManager {
 public:
  virtual RemoteConfigMode GetMode() const = 0;
  virtual void SetMode(RemoteConfigMode mode) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
  virtual int GetInt(std::string_view key, int defaultValue) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
};

}  // namespace tuppence::mosk
