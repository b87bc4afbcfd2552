#pragma once

#include "engine/ui/image.h"

namespace tuppence {

// The other first screen: the logo fades in from a cover, and remote configuration gets five checks.
class SplashScreen final : public Component {
 public:
  void Start() override { StartRoutine(Run()); }

  Handle<Image> fadeScreen;
  Handle<SceneObject> splashImage;

 private:
  Routine Run();
  Routine WaitForRemoteConfig();
};

}  // namespace tuppence
