#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"

namespace tuppence::ListExtensions {

namespace detail {
// From 0 to `most`, by a generator of the lists' own, so that shuffling leaves the engine's draws as they
// were.
std::size_t Draw(std::size_t most);
// The numbers below `count`, ordered by a fresh random key each.
std::vector<std::size_t> RandomOrder(std::size_t count);
}  // namespace detail

template <class T>
void AddNTimes(std::vector<T>& list, const std::type_identity_t<T>& newItem, int n) {
  if (n > 0) list.insert(list.end(), n, newItem);
}

template <class T>
void RemoveLast(std::vector<T>& list) {
  if (!list.empty()) list.pop_back();
}

// The last element, or a default one.
template <class T>
T Peek(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}

// Throws std::out_of_range for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
  return list.at(Random::Range(0, static_cast<int>(list.size())));
}

template <class T>
void Shuffle(std::vector<T>& list) {
  for (std::size_t n = list.size(); n >= 2; --n)
    std::iter_swap(list.begin() + detail::Draw(n - 1), list.begin() + n - 1);
}

// A single-pass range that picks anew, from the list as it then is, each time it is begun.
template <class T>
class RandomItems {
 public:
  RandomItems(const std::vector<T>& list, int count) : list_(&list), count_(std::max(count, 0)) {}

  auto begin() {
    picked_.clear();
    for (const std::size_t index : detail::RandomOrder(list_->size())) {
      if (std::ssize(picked_) < count_) picked_.push_back((*list_)[index]);
    }
    return std::counted_iterator(picked_.cbegin(), std::ssize(picked_));
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  const std::vector<T>* list_;
  int count_;
  std::vector<T> picked_;
};

// The list must outlive the range.
template <class T>
RandomItems<T> GetNRandomItems(const std::vector<T>& list, int count) {
  if (count > std::ssize(list))
    throw std::invalid_argument("Count cannot be greater than the number of items in the list.");
  return {list, count};
}
template <class T>
void GetNRandomItems(const std::vector<T>&& list, int count) = delete;

}  // namespace tuppence::ListExtensions
