#pragma once

#include <algorithm>
#include <list>
#include <utility>

#include "engine/core/handle.h"

namespace tuppence {

// The GPU's copies of meshes or textures. A Copy has `void Load(const Source&)`.
template <class Source, class Copy>
class GpuCache {
 public:
  // Loads the copy when it is new, or when the source's version has changed.
  const Copy& Get(const Source& source) {
    return Get(source, [&](Copy& copy) { copy.Load(source); });
  }

  // The same, with `load(Copy&)` in place of the copy's own `Load`.
  const Copy& Get(const Source& source, auto&& load) {
    for (Entry& entry : entries_) {
      if (entry.source.id() != source.id()) continue;
      if (std::exchange(entry.version, source.version) != source.version) load(entry.copy);
      return entry.copy;
    }
    Entry& entry = entries_.emplace_back(source, source.version);
    load(entry.copy);
    return entry.copy;
  }

  // Whether the copy is loaded and up to date.
  bool Holds(const Source& source) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) {
      return entry.source.id() == source.id() && entry.version == source.version;
    });
  }

  void DropDead() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.source; });
  }

 private:
  struct Entry {
    Entry(const Source& source, int version) : source(source), version(version) {}

    Handle<const Source> source;
    int version;
    Copy copy;
  };

  std::list<Entry> entries_;
};

}  // namespace tuppence
