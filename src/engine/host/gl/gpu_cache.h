#pragma once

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
    for (Entry& entry : entries_) {
      if (entry.source.id() != source.id()) continue;
      if (std::exchange(entry.version, source.version) != source.version) entry.copy.Load(source);
      return entry.copy;
    }
    Entry& entry = entries_.emplace_back(source, source.version);
    entry.copy.Load(source);
    return entry.copy;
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
