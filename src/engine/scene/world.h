#pragma once

#include <functional>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/scene_object.h"

namespace tuppence {

// Owns the scene objects and calls their components' hooks; reach it as Global<World>().
class World {
 public:
  ~World();

  const std::vector<SceneObject*>& roots() const { return roots_; }

  // Components added during `build` wake together afterwards, when all their fields are wired. If it
  // throws they never wake, and none of their hooks is called.
  void Assemble(const std::function<void()>& build);

  void Doom(SceneObject& object);
  void Doom(Component& component);
  void Preserve(SceneObject& object);

  // The steps of a frame. Components are visited in the order they were added.
  void RunStarts();
  void RunFixedUpdates() { Run(fixedUpdates_, &Component::FixedUpdate, "FixedUpdate"); }
  void RunUpdates() { Run(updates_, &Component::Update, "Update"); }
  void RunLateUpdates() { Run(lateUpdates_, &Component::LateUpdate, "LateUpdate"); }
  void DestroyDoomed();

  // Between frames: destroys all but the preserved objects, or those too.
  void ClearScene();
  void ClearAll();

 private:
  friend class SceneObject;
  using Components = std::vector<Handle<Component>>;

  void Enrol(Component& component, SceneObject::Hooks hooks);
  static void Wake(Component& component);
  static void Run(Components& components, void (Component::*hook)(), std::string_view hookName);
  static void End(Component& component);
  static void End(SceneObject& object);
  void Clear(bool evenPreserved);

  std::vector<SceneObject*> roots_;  // owned
  int assemblyDepth_ = 0;
  Components sleeping_;
  Components unstarted_;
  Components fixedUpdates_;
  Components updates_;
  Components lateUpdates_;
  Components doomedComponents_;
  std::vector<Handle<SceneObject>> doomedObjects_;
};

// The first T anywhere in the scene. It walks every object, so keep the answer.
template <class T>
T* FindInScene() {
  for (const SceneObject* root : Global<World>().roots()) {
    if (T* match = root->GetInChildren<T>()) return match;
  }
  return nullptr;
}

}  // namespace tuppence
