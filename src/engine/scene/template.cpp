/*
 * Turns a template into a live object by running its build inside World::Assemble, so that
 * components wake only once they are all in place.
 */
#include "engine/scene/template.h"

#include "engine/scene/world.h"

namespace tuppence {
namespace {

SceneObject& Build(const Template& recipe, SceneObject& object) {
  try {
    // A template instantiated inside another's build wakes with the outermost one.
    Global<World>().Assemble([&] { recipe.build(object); });
  } catch (...) {
    // The half-built object is already in the tree, so it is doomed before the error goes on to
    // the caller.
    Destroy(object);
    throw;
  }
  return object;
}

}  // namespace

SceneObject& Instantiate(const Template& recipe, SceneObject* parent) {
  return Build(recipe, parent ? parent->AddChild(recipe.name) : SceneObject::Create(recipe.name));
}

SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation) {
  return Build(recipe,
               SceneObject::Create(recipe.name).SetLocalPosition(position).SetLocalRotation(rotation));
}

}  // namespace tuppence
