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

  // Each of these takes the place of whatever this transition was doing.
  void LoadScene(std::string scene, float delay);
  // Clears the screen, and ends the transition.
  void FadeOut();
  // Covers the screen in white, and stays.
  void FadeIn();

  Handle<Image> image;
  float tweenDuration = 0.5f;

 private:
  static bool isChangeAhead();
  static void Begin(std::string scene, float delay);
  Routine Run(std::string scene, float delay);
  Routine Reveal();
  void SwitchTo(Routine routine);
  Routine FadeTo(float alpha);

  static inline Handle<SceneTransition> running_;

  RoutineHandle routine_;
  bool covering_ = false;
};

}  // namespace tuppence
