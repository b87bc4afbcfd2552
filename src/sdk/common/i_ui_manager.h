/*
 * Adds an end-of-level call to what all managers share.
 */
#pragma once

#include "sdk/common/i_manager.h"

namespace tuppence::mosk {

class IUIManager : public IManager {
 public:
  virtual void LevelEnd() = 0;
};

}  // namespace tuppence::mosk
