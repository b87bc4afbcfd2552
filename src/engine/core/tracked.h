#pragma once

#include <cstddef>
#include <vector>

namespace tuppence {

// Lets a system visit every living T without walking the scene: class Collider : ..., public
// Tracked<Collider>. The order is repeatable but otherwise meaningless.
template <class T>
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  template <class Visit>
  static void ForEach(Visit&& visit) {
    for (std::size_t i = 0; i < all_.size(); ++i) visit(static_cast<T&>(*all_[i]));
  }

  static std::size_t instanceCount() { return all_.size(); }

 protected:
  Tracked() : place_(all_.size()) { all_.push_back(this); }
  ~Tracked() {
    all_[place_] = all_.back();
    all_[place_]->place_ = place_;
    all_.pop_back();
  }

 private:
  static inline std::vector<Tracked*> all_;
  std::size_t place_;
};

}  // namespace tuppence
