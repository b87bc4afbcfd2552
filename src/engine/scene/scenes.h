#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// One scene is active at a time. A load takes effect at the end of a frame: the old scene's objects are
// destroyed, except those kept with KeepAcrossScenes, and the new ones are built and woken.
namespace tuppence::Scenes {

struct Loading {
  bool allowActivation = true;  // clear it to hold the new scene back
  bool isDone = false;
};

// Scenes are numbered from 0 in the order they are registered.
void Register(std::string name, std::function<void()> build);

// Supersedes a load that has not taken effect, which then counts as done. Throws for an unknown scene.
std::shared_ptr<Loading> Load(std::string_view name);
std::shared_ptr<Loading> Load(int buildIndex);

// Empty before the first load.
std::string_view activeName();
bool isLoading();

// For the engine.
void ActivatePending();

}  // namespace tuppence::Scenes
