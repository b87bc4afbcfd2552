#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tuppence {

enum class Keep { Local, World };

// A node of the scene: a name, a transform, components and children. Destruction waits for the end of the
// frame, so a reference stays good for the rest of the call that obtained it; to keep one, use a Handle.
class SceneObject final : public Object {
 public:
  // At the top of the current scene.
  static SceneObject& Create(std::string name);
  SceneObject& AddChild(std::string name);
  ~SceneObject() override;

  std::string name;
  int layer = 0;

  // Hierarchy. Objects at the top of the scene have no parent.
  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  void SetParent(SceneObject* parent, Keep keep = Keep::World);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  // The first descendant of that name, depth first.
  SceneObject* Find(std::string_view name) const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Destroy has been called on this object or an ancestor.
  bool isDoomed() const { return doomed_ || (parent_ && parent_->isDoomed()); }

  // Transform. The setters return the object, so that templates can chain them.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  SceneObject& SetLocalPosition(Vec3 position);
  SceneObject& SetLocalRotation(Quat rotation);
  SceneObject& SetLocalScale(Vec3 scale);
  SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  Vec3 position() const { return Vec3(worldMatrix()[3]); }
  Quat rotation() const;
  Vec3 worldScale() const;
  SceneObject& SetPosition(Vec3 position);
  SceneObject& SetRotation(Quat rotation);

  const Mat4& worldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const { return tuppence::TransformPoint(worldMatrix(), local); }
  // Gives the origin for an object that is scaled to nothing.
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components. Searches below and above include the object itself, and inactive objects too.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInParent() const;
  template <class T>
  T* GetInChildren() const;
  template <class T>
  std::vector<T*> GetAllInChildren() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;

  struct Hooks {
    bool fixedUpdate;
    bool update;
    bool lateUpdate;
  };

  SceneObject(std::string name, SceneObject* parent);
  void Attach(std::unique_ptr<Component> component, Hooks hooks);
  std::vector<SceneObject*>& siblings() const;
  void RefreshActive();
  void InvalidateMatrix();
  template <class T>
  void Collect(std::vector<T*>& found) const;

  SceneObject* parent_;
  std::vector<SceneObject*> children_;  // owned
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1};
  mutable Mat4 worldMatrix_{1};
  mutable bool matrixStale_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_;
  bool doomed_ = false;
  bool survivesLoads_ = false;
};

// Destroys the object and all below it at the end of the frame.
void Destroy(SceneObject& object);
void DestroyAfter(SceneObject& object, double seconds);
// Keeps the top-level object that holds this one through scene loads.
void KeepAcrossScenes(SceneObject& object);

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
  using Inherited = void (Component::*)();
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  Attach(std::move(component), {.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Inherited>,
                                .update = !std::is_same_v<decltype(&T::Update), Inherited>,
                                .lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Inherited>});
  return added;
}

template <class T>
T* SceneObject::Get() const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T* SceneObject::GetInParent() const {
  if (T* own = Get<T>()) return own;
  return parent_ ? parent_->GetInParent<T>() : nullptr;
}

template <class T>
T* SceneObject::GetInChildren() const {
  if (T* own = Get<T>()) return own;
  for (const SceneObject* child : children_) {
    if (T* match = child->GetInChildren<T>()) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren() const {
  std::vector<T*> found;
  Collect(found);
  return found;
}

template <class T>
void SceneObject::Collect(std::vector<T*>& found) const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  for (const SceneObject* child : children_) child->Collect(found);
}

}  // namespace tuppence
