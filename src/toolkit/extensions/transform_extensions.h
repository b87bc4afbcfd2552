#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tuppence::TransformExtensions {

// The direct children of an object, or the T of each that has one. It goes by index and looks at the scene
// afresh at every step, so children may come and go on the way.
template <class T>
class ChildRange {
 public:
  class Iterator {
   public:
    using value_type = T*;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(const SceneObject& parent) : parent_(&parent) { SkipToMatch(); }

    T* operator*() const {
      SceneObject* child = parent_->children()[index_];
      if constexpr (std::is_same_v<T, SceneObject>) {
        return child;
      } else {
        return child->Get<T>();
      }
    }
    Iterator& operator++() {
      ++index_;
      SkipToMatch();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return index_ >= parent_->children().size(); }

   private:
    void SkipToMatch() {
      while (*this != std::default_sentinel && !**this) ++index_;
    }

    const SceneObject* parent_;
    std::size_t index_ = 0;
  };

  explicit ChildRange(const SceneObject& parent) : parent_(parent) {}
  Iterator begin() const { return Iterator(*parent_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  Handle<const SceneObject> parent_;
};

template <class T = SceneObject>
ChildRange<T> Children(const SceneObject& parent) {
  return ChildRange<T>(parent);
}

// The children leave at once, and are destroyed at the end of the frame.
void DestroyAllChildren(SceneObject& parent);
// The same: nothing in the engine is destroyed in mid-frame.
inline void DestroyAllChildrenImmediate(SceneObject& parent) { DestroyAllChildren(parent); }

// In the object's own space: its origin, and the lowest and highest corner of each mesh at or below it.
Bounds GetLocalBoundsForObject(const SceneObject& object);

// The first among equals, and null for an empty list.
template <class T>
T* GetClosestObject(const std::vector<T*>& components, Vec3 position) {
  const auto distance = [position](T* component) {
    return glm::distance(component->object().position(), position);
  };
  return components.empty() ? nullptr : *std::ranges::min_element(components, {}, distance);
}

}  // namespace tuppence::TransformExtensions
