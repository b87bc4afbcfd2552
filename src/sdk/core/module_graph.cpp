/*
 * Creates the modules, starts those with no open dependencies, and uses each completion to release
 * others. Every finished module is struck from the waiting lists, after which another start pass
 * runs until the finished count equals the node count. Gathering must come before the first pass,
 * because a pass sees only the nodes already stored.
 */
#include "sdk/core/module_graph.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "sdk/common/log_text.h"

namespace tuppence::mosk {

void ModuleGraph::GatherInitializers(SceneObject& parent) {
  const std::scoped_lock lock(nodesMutex_);
  for (const Template* recipe : Resources::LoadAll("Initializers")) {
    auto& module = Instantiate<BaseInitializer>(*recipe, &parent);
    Log::Info("[CORE] Found initializer: {} ({})", recipe->name, TypeNameOf(module));
    const MoskModuleKey key = module.moduleKey();
    // The first module with a key wins; a later one is destroyed, so dependencies on a key stay
    // unambiguous.
    if (std::ranges::find(nodes_, key, &Node::key) == nodes_.end()) {
      nodes_.push_back({key, module, module.moduleDependencies()});
    } else {
      Log::Error("[CORE] {} is left out: another module has the key {}.", recipe->name, NameOf(key));
      Destroy(module.object());
    }
  }
}

void ModuleGraph::CheckAndTriggerInitializers() {
  const std::scoped_lock lock(nodesMutex_);
  // A module that finishes inside StartInit shortens waiting lists and runs this loop again from
  // within. No node is added or removed, so the references here stay valid.
  for (const auto& [key, module, waitingFor] : nodes_) {
    if (!waitingFor.empty()) {
      Log::Info("[MOSK] Skipping module initialization {}. It has {} more dependencies to be initialized.",
                NameOf(key), waitingFor.size());
    } else if (module->status() == BaseInitializer::InitStatus::NotStarted) {
      Log::Info("[MOSK] Starting initialization for {}", NameOf(key));
      // Subscribed before the start, because a module may finish during StartInit and its event
      // would otherwise be missed.
      module->ModuleInitialized.Subscribe(*this, &ModuleGraph::OnModuleInitialized);
      module->StartInit();
    }
  }
}

void ModuleGraph::OnModuleInitialized(BaseInitializer& module) {
  const MoskModuleKey key = module.moduleKey();
  module.ModuleInitialized.Unsubscribe(*this);
  Log::Info("[MOSK] Finalized initialization for {}", NameOf(key));
  {
    const std::scoped_lock lock(finalizedMutex_);
    // Recorded before the event is raised, so a listener that asks IsModuleFinalized for this key
    // gets true.
    finalized_.insert(key);
  }
  ModuleInitialized.Raise(key);

  const std::scoped_lock lock(nodesMutex_);
  // A node waiting for two modules keeps the other key after the first finishes, and becomes ready
  // once its list is empty.
  for (Node& node : nodes_) std::erase(node.waitingFor, key);
  if (finalizedCount() == nodes_.size()) {
    Log::Info("[MOSK] All modules are initialized. Module Count: {}", nodes_.size());
  } else {
    CheckAndTriggerInitializers();
  }
}

bool ModuleGraph::IsModuleFinalized(MoskModuleKey key) const {
  const std::scoped_lock lock(finalizedMutex_);
  return finalized_.contains(key);
}

std::size_t ModuleGraph::finalizedCount() const {
  const std::scoped_lock lock(finalizedMutex_);
  return finalized_.size();
}

}  // namespace tuppence::mosk
