#pragma once

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"

namespace tuppence {

// Centres a camera on the level's bounds from side to side, and sizes its view by them.
class FitCameraOnLevel final : public Component {
 public:
  void Start() override { FitSize(); }
  void FitSize();

  Handle<Collider> boundCollider;
  float expandValue = 0;  // added to the size of the bounds
  Handle<Camera> cam;     // the main camera, unless set
};

}  // namespace tuppence
