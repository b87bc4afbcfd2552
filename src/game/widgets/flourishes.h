#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/motion.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace tuppence {

// A counter's icon gives way under something that lands in it. A quick second landing starts it over.
inline void Bump(SceneObject& icon, float squashedScale, float seconds) {
  Tweens::Kill(icon);
  Tweens::Scale(icon.SetLocalScale(squashedScale), 1, seconds).SetEase(Ease::Linear);
}

// Spins its object about its own axes. Speeds are in degrees a second.
class Whirligig final : public Component {
 public:
  void Update() override;

  bool isActivated = false;
  float spinSpeedX = 50;
  float spinSpeedY = 50;
  float spinSpeedZ = 50;
};

// Slides the pattern of the image on its object, which it makes a tiled one. Speeds are in tiles a second.
class ScrollTexture final : public Component {
 public:
  void Start() override;
  void Update() override;

  float scrollSpeedX = 0.5f;
  float scrollSpeedY = 0.5f;

 private:
  Handle<Image> image_;
};

// Grows its elements to full size one after another, from whatever scale they were built with.
class UIAnimation final : public Component {
 public:
  void Start() override { StartRoutine(Appear()); }

  std::vector<Handle<RectTransform>> elements;

 private:
  Routine Appear();
};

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
