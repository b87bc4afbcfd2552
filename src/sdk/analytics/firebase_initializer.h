#pragma once

#include "sdk/common/base_initializer.h"

namespace tuppence::mosk {

// Starts the analytics service. It finishes even when that fails, as remote configuration waits for it.
class FirebaseInitializer : public BaseInitializer {
 public:
  MoskModuleKey moduleKey() const override { return MoskModuleKey::FirebaseWrapper; }

 private:
  void InitStep() override;
};

}  // namespace tuppence::mosk
