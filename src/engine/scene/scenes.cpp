/*
 * Keeps the list of scenes and swaps the active one. Load only records a request, with a copy of
 * the scene and a Loading that the caller can watch. ActivatePending carries it out later: it
 * clears the old scene, builds the new one, runs its starts and marks the Loading as done.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/guard.h"
#include "engine/scene/world.h"

namespace tuppence::Scenes {
namespace {

struct Scene {
  std::string name;
  std::function<void()> build;
};

struct Catalogue {
  std::vector<Scene> scenes;
  std::string activeName;
  Scene pendingScene;
  std::shared_ptr<Loading> pending;
};

}  // namespace

void Register(std::string name, std::function<void()> build) {
  Global<Catalogue>().scenes.push_back({std::move(name), std::move(build)});
}

std::shared_ptr<Loading> Load(std::string_view name) {
  const auto& scenes = Global<Catalogue>().scenes;
  const auto scene = std::ranges::find(scenes, name, &Scene::name);
  if (scene == scenes.end()) throw std::runtime_error("there is no scene '" + std::string(name) + "'");
  return Load(static_cast<int>(scene - scenes.begin()));
}

std::shared_ptr<Loading> Load(int buildIndex) {
  Catalogue& catalogue = Global<Catalogue>();
  // An index out of range throws here, before any earlier request is touched.
  catalogue.pendingScene = catalogue.scenes.at(buildIndex);
  if (catalogue.pending) catalogue.pending->isDone = true;
  return catalogue.pending = std::make_shared<Loading>();
}

std::string_view activeName() { return Global<Catalogue>().activeName; }

bool isLoading() { return Global<Catalogue>().pending != nullptr; }

void ActivatePending() {
  Catalogue& catalogue = Global<Catalogue>();
  // A load held back stays pending, so isLoading() remains true and a later call tries again.
  if (!catalogue.pending || !catalogue.pending->allowActivation) return;
  // The request leaves the catalogue before any hook or build runs. A Load made by one of those is
  // then a fresh request, kept for the next activation.
  const auto loading = std::move(catalogue.pending);
  const Scene scene = std::move(catalogue.pendingScene);

  World& world = Global<World>();
  world.ClearScene();
  // Set before the build, so that the new components see their own scene's name.
  catalogue.activeName = scene.name;
  Guarded("a scene's set-up", [&] { world.Assemble(scene.build); });
  // So that the first picture of the scene shows it complete.
  world.RunStarts();
  loading->isDone = true;
}

}  // namespace tuppence::Scenes
