#pragma once

#include <concepts>
#include <limits>
#include <vector>

#include "engine/graphics/animator.h"
#include "engine/scene/declared_state.h"
#include "engine/scene/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "toolkit/extensions/transform_extensions.h"

namespace tuppence {

namespace SceneObjectExtensions {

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

}  // namespace SceneObjectExtensions

namespace ComponentExtensions {

// Copies the state that the type declares into `comp`. Null, with nothing copied, unless the two are of
// exactly the same type.
template <std::derived_from<DeclaresState> T>
T* GetCopyOf(Component& comp, const T& other) {
  if (typeid(comp) != typeid(other)) return nullptr;
  T* copy = dynamic_cast<T*>(&comp);
  copy->CopyStateFrom(other);
  return copy;
}

template <std::derived_from<DeclaresState> T>
T* AddComponent(SceneObject& object, const T& toAdd) {
  return GetCopyOf(object.Add<T>(), toAdd);
}

}  // namespace ComponentExtensions

namespace AnimatorExtensions {

inline void ResetAllAnimatorTriggers(Animator& animator) {
  for (const std::string& name : std::vector(animator.pendingTriggers())) animator.ResetTrigger(name);
}

inline void SetTrigger(Animator& animator, std::string_view name, bool resetAllTriggers) {
  if (resetAllTriggers) ResetAllAnimatorTriggers(animator);
  animator.SetTrigger(name);
}

}  // namespace AnimatorExtensions

namespace NavMeshExtensions {

// The largest float while the agent has no path to follow.
inline float GetPathRemainingDistance(const NavMeshAgent& agent) {
  const auto& [status, corners] = agent.path();
  if (agent.pathPending() || status == NavMeshPath::Status::Invalid || corners.empty())
    return std::numeric_limits<float>::max();
  float distance = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) distance += glm::distance(corners[i - 1], corners[i]);
  return distance;
}

}  // namespace NavMeshExtensions

}  // namespace tuppence
