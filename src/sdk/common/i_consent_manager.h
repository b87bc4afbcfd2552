#pragma once

#include <string_view>

#include "sdk/common/i_manager.h"

namespace tuppence::mosk {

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

}  // namespace tuppence::mosk
