#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "services/field.h"
#include "services/service.h"

namespace tuppence::services {

// A social network's collector of app events.
class ISocialService {
 public:
  virtual ~ISocialService() = default;

  // False when a screen of the service covers the game, and true when it has gone.
  Event<bool> GameShownChanged;

  // Calls back whether it succeeded or not.
  virtual void Initialize(Object& owner, std::function<void()> done) = 0;
  virtual bool isInitialized() const = 0;

  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                           const Fields& parameters) = 0;
};

}  // namespace tuppence::services
