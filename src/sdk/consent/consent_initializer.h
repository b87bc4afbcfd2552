#pragma once

#include "sdk/common/base_initializer.h"
#include "sdk/common/managers.h"

namespace tuppence::mosk {

class PrePermissionPopup;

// Decides whether to ask the player about tracking, and records the answer. This platform has no tracking
// permission of its own, so the module always finishes with the status Incompatible.
class ConsentInitializer : public BaseInitializer, public IConsentManager {
 public:
  static constexpr const char* kPopupTemplate = "PrePermissionPopup";

  MoskModuleKey moduleKey() const override { return MoskModuleKey::ConsentInitializer; }
  bool IsInitalized() const override { return preInit_; }
  ATTResponseStatus attStatus() const override { return attStatus_; }

 private:
  void InitStep() override;
  void CreatePopup();
  Routine DelayOpenPrePopup(float delay);
  void OpenPopup();
  void FinalizeIncompatible();

  ATTResponseStatus attStatus_ = ATTResponseStatus::Authorized;
  bool preInit_ = false;
  Handle<PrePermissionPopup> prePermissionPopup_;
};

}  // namespace tuppence::mosk
