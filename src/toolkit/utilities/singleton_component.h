#pragma once

#include "engine/scene/scene_object.h"

namespace tuppence {

// The first T to wake becomes `Instance`; a later one destroys its own scene object. Once the first is gone,
// as after a scene load, the next takes over.
template <class T, class Base = Component>
class SingletonComponent : public Base {
 public:
  static inline Handle<T> Instance;

  void Awake() override {
    if (Instance) {
      Destroy(this->object());
    } else {
      Instance = static_cast<T*>(this);
    }
  }

 protected:
  bool isInstance() const { return Instance.id() == this->id(); }
};

}  // namespace tuppence
