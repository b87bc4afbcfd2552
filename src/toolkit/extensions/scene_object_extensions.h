#pragma once

#include <vector>

#include "toolkit/extensions/transform_extensions.h"

namespace tuppence::SceneObjectExtensions {

inline void SetInternalLayer(SceneObject& node, int layer) {
  node.layer = layer;
  for (SceneObject* child : TransformExtensions::Children(node)) SetInternalLayer(*child, layer);
}

// On the object and everything below it.
inline void SetRecursiveLayer(SceneObject& object, int layer) { SetInternalLayer(object, layer); }

template <class T>
T& GetComponentOrAdd(SceneObject& object) {
  T* component = object.Get<T>();
  return component ? *component : object.Add<T>();
}

// The object's own T, or else one below it, not looking inside children that have a Target. A find ends the
// search among its siblings only, so one in a later branch wins over one in an earlier branch.
template <class T, class Target>
T* GetComponentInChildrenUntilNextComponent(const SceneObject& object) {
  if (T* own = object.Get<T>()) return own;
  T* found = nullptr;
  for (const SceneObject* child : TransformExtensions::Children(object)) {
    if (T* match = child->Get<T>()) return match;
    if (child->Get<Target>()) continue;
    if (T* deeper = GetComponentInChildrenUntilNextComponent<T, Target>(*child)) found = deeper;
  }
  return found;
}

// Every T at or below the object, depth first. A child that has a Target gives its own T and no more.
template <class T, class Target>
std::vector<T*> GetComponentsInChildrenUntilNextComponent(const SceneObject& object) {
  std::vector<T*> found;
  const auto visit = [&](const auto& self, const SceneObject& node) -> void {
    if (T* match = node.Get<T>()) found.push_back(match);
    if (&node != &object && node.Get<Target>()) return;
    for (const SceneObject* child : TransformExtensions::Children(node)) self(self, *child);
  };
  visit(visit, object);
  return found;
}

}  // namespace tuppence::SceneObjectExtensions
