#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/scene_object.h"

namespace tuppence {

// A recipe for a scene object: `build` gives a fresh object its components and children.
struct Template {
  std::string name;
  std::function<void(SceneObject&)> build;
};

// The components wake once the whole object is built.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr);
// At a place in the world, with no parent.
SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation = kNoRotation);

// Returns the T on the new object.
template <class T>
T& Instantiate(const Template& recipe, SceneObject* parent = nullptr) {
  T* component = Instantiate(recipe, parent).Get<T>();
  if (!component) throw std::logic_error("the template '" + recipe.name + "' lacks its main component");
  return *component;
}

}  // namespace tuppence
