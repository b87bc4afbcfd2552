#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/common/mosk_module_key.h"

namespace tuppence::mosk {

// One module of the SDK. The core starts it once all the modules it depends on have finished. There is no
// failed state: a module that cannot finish stays pending.
class BaseInitializer : public Component {
 public:
  enum class InitStatus { NotStarted, Pending, Finished };

  Event<BaseInitializer&> ModuleInitialized;

  virtual MoskModuleKey moduleKey() const = 0;
  virtual std::vector<MoskModuleKey> moduleDependencies() const { return {}; }

  InitStatus status() const { return status_; }
  bool finalized() const { return status_ == InitStatus::Finished; }

  // False when the module has been started before.
  bool StartInit();

 protected:
  // The module's own start. It calls FinalizeInit when that is done, at once or later.
  virtual void InitStep() = 0;
  void FinalizeInit();

 private:
  InitStatus status_ = InitStatus::NotStarted;
};

}  // namespace tuppence::mosk
