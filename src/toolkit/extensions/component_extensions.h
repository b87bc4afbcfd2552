#pragma once

#include <concepts>

#include "engine/scene/declared_state.h"
#include "engine/scene/scene_object.h"

namespace tuppence::ComponentExtensions {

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

}  // namespace tuppence::ComponentExtensions
