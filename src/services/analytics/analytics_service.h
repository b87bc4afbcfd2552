#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "services/field.h"
#include "services/service.h"

namespace tuppence::services {

enum class DependencyStatus { Available, UnavailableOther };

inline std::string_view NameOf(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

// Collects events, and properties of the player by which they can be grouped.
class IAnalyticsService {
 public:
  // Runs on a worker thread, while the service lives. The identifier is empty when the look-up failed.
  using IdCallback = std::function<void(std::optional<std::string>)>;

  virtual ~IAnalyticsService() = default;

  virtual void CheckDependencies(Object& owner, std::function<void(DependencyStatus)> done) = 0;
  virtual bool isCrashReportingEnabled() const = 0;

  virtual void LogEvent(std::string_view name, const Fields& parameters) = 0;
  // Any thread may call this one.
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetUserId(std::string_view id) = 0;

  virtual void RequestAnalyticsId(IdCallback done) = 0;
  virtual void RequestInstallationId(IdCallback done) = 0;
};

}  // namespace tuppence::services
