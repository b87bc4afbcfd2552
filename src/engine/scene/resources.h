#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/template.h"

// Templates and configuration by name. The content layer fills the shelves; the layers below it look things
// up without knowing how they are made. Paths use '/' between folders.
namespace tuppence::Resources {

template <class T>
struct Shelf {
  std::vector<std::pair<std::string, std::unique_ptr<T>>> entries;
};

template <class T>
T* Find(std::string_view path) {
  for (const auto& [name, resource] : Global<Shelf<T>>().entries) {
    if (name == path) return resource.get();
  }
  return nullptr;
}

// Replaces any earlier T of that path.
template <class T>
T& Add(std::string path, T resource) {
  if (T* earlier = Find<T>(path)) return *earlier = std::move(resource);
  return *Global<Shelf<T>>()
              .entries.emplace_back(std::move(path), std::make_unique<T>(std::move(resource)))
              .second;
}

template <class T = Template>
void Remove(std::string_view path) {
  std::erase_if(Global<Shelf<T>>().entries, [&](const auto& entry) { return entry.first == path; });
}

// The template takes its name from the last part of the path.
inline void AddTemplate(const std::string& path, std::function<void(SceneObject&)> build) {
  Add(path, Template{path.substr(path.rfind('/') + 1), std::move(build)});
}

// For a resource that the game cannot do without.
template <class T = Template>
T& Load(std::string_view path) {
  T* resource = Find<T>(path);
  if (!resource) throw std::runtime_error("there is no resource '" + std::string(path) + "'");
  return *resource;
}

// In the order they were added.
template <class T = Template>
std::vector<T*> LoadAll(const std::string& folder) {
  std::vector<T*> found;
  for (const auto& [name, resource] : Global<Shelf<T>>().entries) {
    if (name.starts_with(folder + '/')) found.push_back(resource.get());
  }
  return found;
}

}  // namespace tuppence::Resources
