/*
 * Moves a module from not started through pending to finished, and refuses a second start.
 */
#include "sdk/common/base_initializer.h"

namespace tuppence::mosk {

bool BaseInitializer::StartInit() {
  if (status_ != InitStatus::NotStarted) return false;
  // Set before InitStep, which may finish at once; set afterwards, it would overwrite Finished.
  status_ = InitStatus::Pending;
  Guarded("a module's start", [this] { InitStep(); });
  return true;
}

void BaseInitializer::FinalizeInit() {
  status_ = InitStatus::Finished;
  ModuleInitialized.Raise(*this);
}

}  // namespace tuppence::mosk
