#pragma once

#include "sdk/common/base_initializer.h"

namespace tuppence::mosk {

// Starts the social service, and passes the player's consent on to it.
class FacebookInitializer : public BaseInitializer {
 public:
  MoskModuleKey moduleKey() const override { return MoskModuleKey::FacebookWrapper; }

 private:
  void InitStep() override;
  void InitCallback();
  void OnConsentResponse();
};

}  // namespace tuppence::mosk
