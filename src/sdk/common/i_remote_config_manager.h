#pragma once

#include <string>
#include <string_view>

#include "sdk/common/i_manager.h"

namespace tuppence::mosk {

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
