/*
 * Gives each object a slot that is reused after its death, with a generation to tell the occupants
 * apart.
 */
#include "engine/core/object.h"

namespace tuppence {

std::vector<Object::Slot> Object::slots_;
std::vector<std::uint32_t> Object::freeSlots_;

Object::Object() {
  if (freeSlots_.empty()) {
    id_.index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    id_.index = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[id_.index].object = this;
  id_.generation = slots_[id_.index].generation;
}

Object::~Object() {
  Slot& slot = slots_[id_.index];
  slot.object = nullptr;
  // An id of generation 1 stops matching once the slot counts 2, even with a new object in it.
  ++slot.generation;
  freeSlots_.push_back(id_.index);
}

}  // namespace tuppence
