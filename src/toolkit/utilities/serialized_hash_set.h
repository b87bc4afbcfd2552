#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

namespace tuppence {

// A set that is stored as a JSON array.
template <class T>
class SerializedHashSet {
 public:
  explicit SerializedHashSet(std::vector<T> elements = {}) : hashArray_(std::move(elements)) {}

  // Built from the stored elements on first use, and never again.
  const std::unordered_set<T>& hashSet() const {
    if (!hashSet_) hashSet_.emplace(hashArray_.begin(), hashArray_.end());
    return *hashSet_;
  }

  template <class Json>
  friend void to_json(Json& json, const SerializedHashSet& set) {
    json[kStoredName] = set.hashArray_;
  }

  template <class Json>
  friend void from_json(const Json& json, SerializedHashSet& set) {
    set.hashArray_ = json.value(kStoredName, std::vector<T>());
  }

 private:
  static constexpr const char* kStoredName = "_hashArray";

  std::vector<T> hashArray_;
  mutable std::optional<std::unordered_set<T>> hashSet_;
};

}  // namespace tuppence
