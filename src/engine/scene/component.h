#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace tuppence {

class SceneObject;

// Behaviour attached to a scene object. Override the hooks in public: that is how SceneObject::Add sees
// which components need a call every frame. Constructors must not touch object(); use Awake.
class Component : public Object {
 public:
  SceneObject& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy. Only then do Start and the updates run.
  bool isActive() const { return active_; }

  // At once when added, for a component that the rest of a template builds on. Its fields are not wired yet.
  virtual void OnAttach() {}
  virtual void OnParentChanged() {}
  // Once, when the template or scene that holds the component is complete, whether it is active or not.
  virtual void Awake() {}
  // After Awake, each time the component becomes active.
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // After the frame's routines and tweens.
  virtual void LateUpdate() {}
  // While everything that is destroyed along with the component is still there.
  virtual void OnDestroy() {}

  RoutineHandle StartRoutine(Routine routine) { return tuppence::StartRoutine(*this, std::move(routine)); }

 private:
  friend class SceneObject;
  friend class World;

  void RefreshActive();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool active_ = false;
  bool awake_ = false;
  bool started_ = false;
  bool ended_ = false;
};

// Removes the component, and nothing else, at the end of the frame.
void DestroyComponent(Component& component);

}  // namespace tuppence
