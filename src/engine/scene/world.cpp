/*
 * Runs the life of every component from waking to destruction. Enrol files a new component in the
 * lists for the hooks it overrides, and it wakes at once or, during an assembly, when the
 * outermost build ends. RunStarts must come before the update passes, which skip whatever has not
 * started. Destruction is in two stages: Doom collects, then DestroyDoomed calls the OnDestroy
 * hooks and frees. The lists hold handles, so entries for freed components read as null and are
 * swept out later.
 */
#include "engine/scene/world.h"

#include "engine/core/guard.h"

namespace tuppence {

World::~World() {
  // Frees without calling OnDestroy; ClearAll is what runs those hooks.
  for (SceneObject* root : roots_) delete root;
}

void World::Assemble(const std::function<void()>& build) {
  const std::size_t earlierSleepers = sleeping_.size();
  ++assemblyDepth_;
  try {
    build();
  } catch (...) {
    --assemblyDepth_;
    // Drops only what this build added. If an outer build had 3 sleepers and a nested one added 2
    // before it threw, the first 3 stay.
    sleeping_.resize(earlierSleepers);
    throw;
  }
  if (--assemblyDepth_ > 0) return;
  // The list is taken out first, because an Awake may assemble more objects and fill it again.
  // Handles skip components destroyed in the meantime.
  for (const Handle<Component> component : std::exchange(sleeping_, {})) {
    if (component) Wake(*component);
  }
}

void World::Enrol(Component& component, SceneObject::Hooks hooks) {
  unstarted_.emplace_back(component);
  if (hooks.fixedUpdate) fixedUpdates_.emplace_back(component);
  if (hooks.update) updates_.emplace_back(component);
  if (hooks.lateUpdate) lateUpdates_.emplace_back(component);
  if (assemblyDepth_ > 0) {
    sleeping_.emplace_back(component);
  } else {
    Wake(component);
  }
}

void World::Wake(Component& component) {
  Guarded("Awake", [&] { component.Awake(); });
  // Set after Awake, so that enabling or disabling in Awake does not call OnEnable early. The
  // check below then calls it once for the final state.
  component.awake_ = true;
  if (component.isActive()) Guarded("OnEnable", [&] { component.OnEnable(); });
}

void World::RunStarts() {
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {  // grows as components create others
    Component* component = unstarted_[i].get();
    // Those skipped stay in the list, so a component on an inactive object gets its Start in a
    // later pass, once it is active.
    if (!component || !component->awake_ || !component->isActive() || component->object().isDoomed())
      continue;
    component->started_ = true;
    Guarded("Start", [&] { component->Start(); });
  }
  std::erase_if(unstarted_, [](Handle<Component> component) { return !component || component->started_; });
}

void World::Run(Components& components, void (Component::*hook)(), std::string_view hookName) {
  bool anyGone = false;
  // By index, since a hook may add components to this list. Such newcomers have not started, so
  // this pass leaves them out.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    anyGone |= !component;
    if (component && component->started_ && component->isActive())
      Guarded(hookName, [&] { (component->*hook)(); });
  }
  if (anyGone) std::erase_if(components, [](Handle<Component> component) { return !component; });
}

void World::Doom(SceneObject& object) {
  if (!std::exchange(object.doomed_, true)) doomedObjects_.emplace_back(object);
}

void World::Doom(Component& component) {
  // Stops its updates for the rest of the frame, though the component itself remains until
  // DestroyDoomed.
  component.SetEnabled(false);
  doomedComponents_.emplace_back(component);
}

void World::Preserve(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->survivesLoads_ = true;
}

void World::End(Component& component) {
  // A component whose build threw never woke, so it gets no OnDestroy either.
  if (!component.awake_) return;
  if (!std::exchange(component.ended_, true)) Guarded("OnDestroy", [&] { component.OnDestroy(); });
}

void World::End(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) End(*object.components_[i]);
  const auto& children = object.children_;
  for (std::size_t i = 0; i < children.size();) {
    SceneObject* child = children[i];
    End(*child);
    // OnDestroy may move a child elsewhere. If A leaves the list A, B, then B slides to index 0,
    // and i must stay at 0 to reach it.
    if (i < children.size() && children[i] == child) ++i;  // else it has left, and the next took its place
  }
}

void World::DestroyDoomed() {
  // Every OnDestroy runs before anything is freed, and may doom more.
  std::size_t objectsEnded = 0;
  std::size_t componentsEnded = 0;
  // The outer loop repeats because ending a component may doom an object, and the other way round.
  while (objectsEnded < doomedObjects_.size() || componentsEnded < doomedComponents_.size()) {
    while (objectsEnded < doomedObjects_.size()) End(*doomedObjects_[objectsEnded++]);
    while (componentsEnded < doomedComponents_.size()) End(*doomedComponents_[componentsEnded++]);
  }

  for (const Handle<Component> handle : doomedComponents_) {
    if (const Component* component = handle.get()) {
      std::erase_if(component->object().components_, [&](const auto& own) { return own.get() == component; });
    }
  }
  for (const Handle<SceneObject> handle : doomedObjects_) {
    // If a parent and its child are both doomed, deleting the parent frees the child too, and the
    // child's handle then reads null.
    if (SceneObject* object = handle.get()) {
      // Unlinking must come first, since siblings() reads the object and its destructor does not
      // unlink it.
      std::erase(object->siblings(), object);
      delete object;
    }
  }
  doomedComponents_.clear();
  doomedObjects_.clear();
}

void World::Clear(bool evenPreserved) {
  // The second sweep takes what was created in OnDestroy during the first.
  for (int sweep = 0; sweep < 2; ++sweep) {
    for (SceneObject* root : roots_) {
      // Doom only marks, so roots_ does not change under this loop.
      if (evenPreserved || !root->survivesLoads_) Doom(*root);
    }
    DestroyDoomed();
  }
}

void World::ClearScene() { Clear(/*evenPreserved=*/false); }

void World::ClearAll() {
  ClearScene();  // what survives scenes serves them, so it goes last
  Clear(/*evenPreserved=*/true);
}

}  // namespace tuppence
