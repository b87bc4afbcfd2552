#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "engine/core/object.h"

namespace tuppence {

// Ends the routine or callback that used an absent handle. The engine logs it and counts it as an error.
class AbsentHandle : public std::logic_error {
 public:
  AbsentHandle() : std::logic_error("used a handle whose object is absent") {}
};

// A reference that may outlive its target: it reads as absent once the target is destroyed.
template <class T>
class Handle {
 public:
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}
  Handle(T& target) : id_(target.id()) {}
  Handle(T* target) : id_(target ? target->id() : ObjectId{}) {}
  template <std::derived_from<T> Derived>
  Handle(Handle<Derived> other) : id_(other.id()) {}

  ObjectId id() const { return id_; }
  T* get() const { return static_cast<T*>(Object::Find(id_)); }
  explicit operator bool() const { return Object::Find(id_) != nullptr; }

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) throw AbsentHandle();
    return *target;
  }

  friend bool operator==(Handle a, Handle b) { return Object::Find(a.id_) == Object::Find(b.id_); }

 private:
  ObjectId id_;
};

}  // namespace tuppence
