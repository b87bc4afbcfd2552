#pragma once

#include "engine/ui/rect_transform.h"

namespace tuppence {

// A sparkle that grows, shrinks and shows up again somewhere else.
class BundleParticleFX final : public Component {
 public:
  void Start() override;
  void Update() override;

  Vec3 minScale{0.5f};
  Vec3 maxScale{2};
  Handle<RectTransform> areaBounds;
  float scaleSpeed = 1;

 private:
  void BeginGrowing();

  Vec3 targetScale_{0};
  bool isGrowing_ = true;
};

}  // namespace tuppence
