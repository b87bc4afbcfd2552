#pragma once

#include <mutex>
#include <set>
#include <vector>

#include "sdk/common/base_initializer.h"

namespace tuppence::mosk {

// Starts each module once all those it depends on have finished.
class ModuleGraph : public Object {
 public:
  Event<MoskModuleKey> ModuleInitialized;

  // Creates a child of `parent` from every template in the resource folder "Initializers".
  void GatherInitializers(SceneObject& parent);
  // Starts the modules that wait for nothing any more.
  void CheckAndTriggerInitializers();

  // Any thread may ask.
  bool IsModuleFinalized(MoskModuleKey key) const;

 private:
  struct Node {
    MoskModuleKey key;
    Handle<BaseInitializer> module;
    std::vector<MoskModuleKey> waitingFor;
  };

  void OnModuleInitialized(BaseInitializer& module);
  std::size_t finalizedCount() const;

  // A module that finishes inside its own start enters the start pass again, so the locks are re-entrant.
  // The second is never held while the first is taken.
  std::recursive_mutex nodesMutex_;
  std::vector<Node> nodes_;
  mutable std::recursive_mutex finalizedMutex_;
  std::set<MoskModuleKey> finalized_;
};

}  // namespace tuppence::mosk
