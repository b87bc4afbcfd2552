#pragma once

#include <cstdint>
#include <vector>

namespace tuppence {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 names nothing
  bool operator==(const ObjectId&) const = default;
};

// Anything that a Handle can name, and that can own routines, tweens and subscriptions. Objects are made,
// looked up and destroyed on the main thread only; an id may travel to other threads and back.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }

  // Null once the object is gone.
  static Object* Find(ObjectId id) {
    if (id.generation == 0) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };

  // Generations go on counting from one engine to the next, so a handle never comes back to life.
  static std::vector<Slot> slots_;
  static std::vector<std::uint32_t> freeSlots_;

  ObjectId id_;
};

}  // namespace tuppence
