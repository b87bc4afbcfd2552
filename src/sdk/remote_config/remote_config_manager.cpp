/*
 * Answers typed reads of settings from two layers: the service's active values, and a local table
 * that is parsed once at the start. A getter tries the remote layer first, which counts only in
 * Remote mode and for keys known at activation, and then the local one, where the type has to
 * match as well. A remote value that does not convert yields the caller's default, not the local
 * entry. Such failures are logged once per streak, so that frequent reads do not flood the log.
 */
#include "sdk/remote_config/remote_config_manager.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "sdk/common/log_text.h"

namespace tuppence::mosk {
namespace {

constexpr double kStreakGapSeconds = 0.5;

// Neither infinity nor "nan" is of use as a setting, and either would spread through whatever it touched.
std::optional<float> Narrow(std::optional<double> number) {
  // The comparison is negated on purpose: it is false for NaN, which is thus refused together with
  // infinity and with finite doubles such as 1e39 that no float can hold.
  if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*number);
}

}  // namespace

void RemoteConfigManager::Initialize() {
  const auto* configuration = Resources::Find<RemoteConfiguration>(RemoteConfiguration::kPath);
  // Set before the early return. Without a table the mode is DefaultParameter, in which FindLocal
  // finds nothing and callers get their own defaults.
  mode_ = configuration ? RemoteConfigMode::Local : RemoteConfigMode::DefaultParameter;
  if (!configuration) return LogMissingConfiguration("[MOSK][REMOTE] ", "remote");

  // Taken by value, because Parse() writes into the variable and the shared resource should stay
  // as it is.
  for (RemoteVariable variable : configuration->variables) {
    // Parsing comes first, so a malformed entry never enters the table. Of two entries with one
    // key the earlier stays.
    if (variable.Parse() && localVariables_.emplace(variable.key, variable).second) {
      // The service is given the raw text, later, when InitStep passes these on as its defaults.
      defaults_[variable.key] = variable.stringValue;
    } else {
      Log::Error("[MOSK][REMOTE] Could not parse '{}' value into {}. Value: '{}'", variable.key,
                 NameOf(variable.type), variable.stringValue);
    }
  }
  Log::Info("[MOSK][REMOTE] Setting default values.");
}

bool RemoteConfigManager::HasKey(std::string_view key) const {
  // Looks at neither the mode nor the type, so a true answer does not promise that a given getter
  // will find a value.
  return localVariables_.contains(key) || remoteKeys_.contains(key);
}

bool RemoteConfigManager::GetBool(std::string_view key, bool defaultValue) {
  if (const auto remote = FindRemote(key)) return OrDefault(remote->AsBool(), defaultValue, key, "bool");
  const RemoteVariable* local = FindLocal(key, RemoteVariableType::Bool);
  return local ? local->booleanValue : defaultValue;
}

int RemoteConfigManager::GetInt(std::string_view key, int defaultValue) {
  if (const auto remote = FindRemote(key)) {
    return static_cast<int>(OrDefault<std::int64_t>(remote->AsLong(), defaultValue, key, "int"));
  }
  const RemoteVariable* local = FindLocal(key, RemoteVariableType::Int);
  return local ? local->integerValue : defaultValue;
}

float RemoteConfigManager::GetFloat(std::string_view key, float defaultValue) {
  if (const auto remote = FindRemote(key))
    return OrDefault(Narrow(remote->AsDouble()), defaultValue, key, "float");
  const RemoteVariable* local = FindLocal(key, RemoteVariableType::Float);
  return local ? local->floatValue : defaultValue;
}

std::string RemoteConfigManager::GetString(std::string_view key, std::string_view defaultValue) {
  // Text needs no conversion, so a remote string is returned as it is, even when empty.
  if (const auto remote = FindRemote(key)) return std::string(remote->text);
  const RemoteVariable* local = FindLocal(key, RemoteVariableType::String);
  return local ? local->stringValue : std::string(defaultValue);
}

std::optional<services::RemoteValue> RemoteConfigManager::FindRemote(std::string_view key) const {
  // The mode is checked at each read, so SetMode can hide the remote values without discarding
  // them.
  if (mode_ != RemoteConfigMode::Remote || !remoteKeys_.contains(key)) return std::nullopt;
  return services::Service<services::IRemoteConfigService>().GetValue(key);
}

const RemoteVariable* RemoteConfigManager::FindLocal(std::string_view key, RemoteVariableType type) const {
  if (mode_ == RemoteConfigMode::DefaultParameter) return nullptr;
  const auto entry = localVariables_.find(key);
  // An entry of another type counts as absent: GetInt on a Float entry with the text 30 returns
  // the caller's default. The pointer refers into the table.
  return entry != localVariables_.end() && entry->second.type == type ? &entry->second : nullptr;
}

template <class T>
T RemoteConfigManager::OrDefault(std::optional<T> converted, T defaultValue, std::string_view key,
                                 std::string_view typeName) {
  if (!converted) WarnOfFailedRead(key, typeName);
  return converted.value_or(defaultValue);
}

// A key that is read frame after frame warns only in the first of them.
void RemoteConfigManager::WarnOfFailedRead(std::string_view key, std::string_view typeName) {
  const double now = Time::realTime();
  auto entry = failures_.find(key);
  if (entry == failures_.end()) entry = failures_.emplace(key, FailureStreak{now, now}).first;
  FailureStreak& streak = entry->second;
  // Failures at 10.0, 10.4 and 10.8 seconds form one streak and warn only at 10.0. The next at
  // 11.5 comes 0.7 after the latest, so it starts a new streak and warns again.
  if (now - streak.latest > kStreakGapSeconds) streak.first = now;
  streak.latest = now;
  // Only a failure at the very time the streak began passes, which includes a key's first failure,
  // as both times are then set to now.
  if (now != streak.first) return;
  Log::Warning("[MOSK][REMOTE]{} can not be parsed into '{}'. Returning the default value.", key, typeName);
}

}  // namespace tuppence::mosk
