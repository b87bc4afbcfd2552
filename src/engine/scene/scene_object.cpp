/*
 * Maintains the tree of scene objects and passes changes of activity down through it. An object
 * enters its parent's child list, or the world's list of roots, as it is constructed, and
 * siblings() picks the list from parent_. Components are owned here but enrolled with the World,
 * which calls their hooks. Destroy only marks an object there, and the World frees it later.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace tuppence {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)), parent_(parent), activeInHierarchy_(!parent || parent->activeInHierarchy_) {
  siblings().push_back(this);
}

SceneObject::~SceneObject() {
  // A child's destructor leaves this list alone, so the loop can delete as it walks. Owners that
  // delete a single object must unlink it themselves.
  for (SceneObject* child : children_) delete child;
  while (!components_.empty()) components_.pop_back();
}

SceneObject& SceneObject::Create(std::string name) { return *new SceneObject(std::move(name), nullptr); }

SceneObject& SceneObject::AddChild(std::string name) { return *new SceneObject(std::move(name), this); }

std::vector<SceneObject*>& SceneObject::siblings() const {
  return parent_ ? parent_->children_ : Global<World>().roots_;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  // Walking up from the new parent also catches an object made its own parent. A cycle would make
  // the recursive walks endless.
  for (const SceneObject* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) throw std::logic_error("'" + name + "' cannot be its own descendant");
  }
  // World values are worked out through parent_, so they must be read before it changes.
  const Vec3 oldPosition = position();
  const Quat oldRotation = rotation();
  const Vec3 oldScale = worldScale();

  // siblings() follows parent_: this call gives the old list, and the one after the assignment
  // gives the new.
  std::erase(siblings(), this);
  parent_ = parent;
  siblings().push_back(this);
  InvalidateMatrix();

  if (keep == Keep::World) {
    const Vec3 parentScale = parent ? parent->worldScale() : Vec3(1);
    SetPosition(oldPosition).SetRotation(oldRotation);
    // An object of world scale 6 under a parent of scale 2 gets local scale 3. If the parent is
    // flat on some axis the division has no answer, and the local scale stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(oldScale / parentScale);
  }
  for (const auto& component : components_) component->OnParentChanged();
  RefreshActive();
}

int SceneObject::siblingIndex() const {
  return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = siblings();
  std::erase(list, this);
  // The index counts places among the others, as the object has already been taken out. With three
  // siblings in all, index 9 is clamped to 2, the end.
  list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
}

SceneObject* SceneObject::Find(std::string_view name) const {
  for (SceneObject* child : children_) {
    if (child->name == name) return child;
    if (SceneObject* match = child->Find(name)) return match;
  }
  return nullptr;
}

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Everything below depends on this object only through this flag, so if it is unchanged the walk
  // can stop.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  // By index, since OnEnable may add to either list.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshActive();
}

void SceneObject::Attach(std::unique_ptr<Component> component, Hooks hooks) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  // Sets the flag before OnAttach can read it. OnEnable is not called yet, since the component is
  // not awake.
  attached.RefreshActive();
  attached.OnAttach();
  Global<World>().Enrol(attached, hooks);
}

void Destroy(SceneObject& object) { Global<World>().Doom(object); }

void DestroyAfter(SceneObject& object, double seconds) {
  CallAfter(object, seconds, [&object] { Destroy(object); });
}

void KeepAcrossScenes(SceneObject& object) { Global<World>().Preserve(object); }

}  // namespace tuppence
