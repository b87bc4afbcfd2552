/*
 * Holds small decorative motions that work independently of one another. The spin, the sliding
 * pattern and the sparkle advance in their Update methods, while UIAnimation runs one routine that
 * starts a tween for each element.
 */
#include "game/widgets/flourishes.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/motion.h"

namespace tuppence {
namespace {

// How the elements of a UIAnimation appear.
constexpr float kInterval = 0.2f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void Whirligig::Update() {
  if (!isActivated) return;
  const Quat turn = Euler(Vec3(spinSpeedX, spinSpeedY, spinSpeedZ) * Time::delta());
  // Multiplying on the right turns the object about its own axes. Normalizing keeps rounding
  // errors from building up over many frames.
  object().SetLocalRotation(glm::normalize(object().localRotation() * turn));
}

void ScrollTexture::Start() {
  image_ = object().Get<Image>();
  if (!image_) return Log::Error("ScrollTexture script requires Image component");
  image_->type = Image::Type::Tiled;
  image_->preserveAspect = false;
}

void ScrollTexture::Update() {
  // The offset comes from the total time, not from a running sum: at 0.5 tiles a second it is 2
  // tiles after 4 seconds.
  if (image_) image_->tileOffset = Vec2(scrollSpeedX, scrollSpeedY) * static_cast<float>(Time::time());
}

Routine UIAnimation::Appear() {
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // Starts are 0.2 seconds apart and growth takes 0.5, so neighbours overlap. An empty element
    // is skipped, but its wait still passes.
    co_await WaitForSeconds(kInterval);
    if (elements[i]) Tweens::Scale(elements[i]->object(), 1, kGrowSeconds).SetEase(Ease::OutBack);
  }
}

void BundleParticleFX::Start() {
  object().SetLocalScale(0);
  BeginGrowing();
}

void BundleParticleFX::Update() {
  const Vec3 way = targetScale_ - object().localScale();
  const float step = scaleSpeed * Time::delta();
  if (glm::length(way) > step) {
    object().SetLocalScale(object().localScale() + glm::normalize(way) * step);
    return;
  }

  object().SetLocalScale(targetScale_);
  if (std::exchange(isGrowing_, false)) {
    targetScale_ = Vec3(0);
  } else {
    const Vec2 reach = areaBounds->size() / 2.f;
    object().SetLocalPosition({Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y), 0});
    BeginGrowing();
  }
}

void BundleParticleFX::BeginGrowing() {
  // One random number serves all three axes: 0.5 gives 1.25 on each with the default scales.
  targetScale_ = glm::mix(minScale, maxScale, Random::Range(0.f, 1.f));
  isGrowing_ = true;
}

}  // namespace tuppence
