#pragma once

#include <string>

#include "engine/ui/image.h"

namespace tuppence {

// The fade through black around a change of scene. No press gets past it. A request that comes while a change
// is still to happen is dropped; one that comes while the new scene is being revealed turns the fade round.
class SceneTransition final : public Component {
 public:
  // Delays are in real seconds.
  static void Reload(float delay);
  // Stops every tween, and game time, until the scene is there.
  static void Load(std::string scene, float delay);

  static bool isRunning() { return static_cast<bool>(running_); }

  Handle<Image> image;
  float tweenDuration = 0.5f;

 private:
  static bool isChangeAhead();
  static void Begin(std::string scene, float delay);
  Routine Run(std::string scene, float delay);
  Routine FadeTo(float alpha);

  static inline Handle<SceneTransition> running_;

  RoutineHandle routine_;
  bool covering_ = false;
};

}  // namespace tuppence
