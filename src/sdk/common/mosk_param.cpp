/*
 * Keeps an event's parameters as a list with one entry per name, searched from the front, and
 * copies them out as service fields.
 */
#include "sdk/common/mosk_param.h"

#include <algorithm>

namespace tuppence::mosk {

MoskParams::MoskParams(std::initializer_list<Entry> entries) {
  // Going through Set merges repeated names: a=1, b=2, a=3 ends as a=3, b=2.
  for (const auto& [name, value] : entries) Set(name, value);
}

void MoskParams::Set(std::string_view name, MoskParam value) {
  const auto entry = std::ranges::find(entries_, name, &Entry::first);
  if (entry == entries_.end()) {
    entries_.emplace_back(name, std::move(value));
  } else {
    entry->second = std::move(value);
  }
}

const MoskParam* MoskParams::Find(std::string_view name) const {
  const auto entry = std::ranges::find(entries_, name, &Entry::first);
  // Points into the vector, so a later Set that adds a name can leave it dangling.
  return entry == entries_.end() ? nullptr : &entry->second;
}

services::Fields MoskParams::ToFields() const {
  services::Fields fields;
  for (const auto& [name, param] : entries_) fields.push_back({name, param.value()});
  return fields;
}

}  // namespace tuppence::mosk
