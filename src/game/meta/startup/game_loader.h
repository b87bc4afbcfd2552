#pragma once

#include <memory>

#include "engine/scene/scenes.h"
#include "engine/tween/curve.h"
#include "engine/ui/image.h"

namespace tuppence {

// The first screen. It shows the logo, and holds the game back until remote configuration is there or has
// had its time.
class GameLoader final : public Component {
 public:
  void Start() override;

  Handle<Image> logo;
  // Both run over the splash, from 0 to 1.
  AnimationCurve alphaCurve;
  AnimationCurve scaleCurve;
  float scaleAmount = 0.2f;
  float splashDuration = 2;

 private:
  Routine Run();
  void PoseLogo(float t);
  void ActivateScene();

  bool remoteInitialized_ = false;
  std::shared_ptr<Scenes::Loading> sceneLoadOp_;
};

}  // namespace tuppence
