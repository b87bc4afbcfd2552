#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "services/remote_config/remote_value.h"
#include "services/service.h"

namespace tuppence::services {

// Values by key. A fetch brings new ones, and they are read only once they have been activated.
class IRemoteConfigService {
 public:
  struct Settings {
    std::chrono::milliseconds fetchTimeout;
    std::chrono::milliseconds minimumFetchInterval;
  };
  struct Outcome {
    std::string error;
    bool succeeded() const { return error.empty(); }
  };
  using Done = std::function<void(const Outcome&)>;
  using Values = std::map<std::string, std::string, std::less<>>;

  virtual ~IRemoteConfigService() = default;

  virtual void SetSettings(Settings settings, Object& owner, Done done) = 0;
  // What GetValue answers for keys that are not active.
  virtual void SetDefaults(Values defaults, Object& owner, Done done) = 0;
  // Values younger than `cacheExpiration` need not be fetched again.
  virtual void Fetch(std::chrono::milliseconds cacheExpiration, Object& owner, Done done) = 0;
  // Activates the latest values that a fetch has brought, in this run or an earlier one.
  virtual void Activate(Object& owner, Done done) = 0;

  virtual std::vector<std::string> activeKeys() const = 0;
  virtual RemoteValue GetValue(std::string_view key) const = 0;
};

}  // namespace tuppence::services
