#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

namespace tuppence {

// A map that is stored as two lists side by side, so that its keys need not be texts.
template <class Key, class Value>
class SerializedDictionary : public std::map<Key, Value> {
 public:
  using std::map<Key, Value>::map;

  void OnBeforeSerialize() const {
    keyData_.clear();
    valueData_.clear();
    for (const auto& [key, value] : *this) {
      keyData_.push_back(key);
      valueData_.push_back(value);
    }
  }

  // A key that was stored twice keeps its later value, and one without a value is dropped.
  void OnAfterDeserialize() {
    this->clear();
    for (std::size_t i = 0; i < keyData_.size() && i < valueData_.size(); ++i)
      this->insert_or_assign(keyData_[i], valueData_[i]);
  }

 private:
  friend nlohmann::adl_serializer<SerializedDictionary>;

  mutable std::vector<Key> keyData_;
  mutable std::vector<Value> valueData_;
};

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

// Takes the place of the library's own way of storing maps.
template <class Key, class Value>
struct nlohmann::adl_serializer<tuppence::SerializedDictionary<Key, Value>> {
  using Dictionary = tuppence::SerializedDictionary<Key, Value>;

  static void to_json(auto& json, const Dictionary& dictionary) {
    dictionary.OnBeforeSerialize();
    json["keyData"] = dictionary.keyData_;
    json["valueData"] = dictionary.valueData_;
  }

  static void from_json(const auto& json, Dictionary& dictionary) {
    dictionary.keyData_ = json.value("keyData", std::vector<Key>());
    dictionary.valueData_ = json.value("valueData", std::vector<Value>());
    dictionary.OnAfterDeserialize();
  }
};
