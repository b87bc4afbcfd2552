/*
 * Keeps the cached active flag in step with the component's own switch and its object's state in
 * the hierarchy, and calls OnEnable when the flag turns on.
 */
#include "engine/scene/component.h"

#include "engine/core/guard.h"
#include "engine/scene/world.h"

namespace tuppence {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshActive();
}

void Component::RefreshActive() {
  const bool wasActive = std::exchange(active_, enabled_ && object_->activeInHierarchy());
  // Before Awake the flag changes silently; World::Wake then makes the first OnEnable call.
  if (active_ && !wasActive && awake_) Guarded("OnEnable", [this] { OnEnable(); });
}

void DestroyComponent(Component& component) { Global<World>().Doom(component); }

}  // namespace tuppence
