/*
 * Moves a sparkle's scale towards a target at a steady speed, and on arrival picks the next one:
 * zero after growing, a random size after shrinking.
 */
#include "game/widgets/bundle_particle_fx.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace tuppence {

void BundleParticleFX::Start() {
  object().SetLocalScale(0);
  BeginGrowing();
}

void BundleParticleFX::Update() {
  const Vec3 way = targetScale_ - object().localScale();
  const float step = scaleSpeed * Time::delta();
  // The last stretch is not stepped but set exactly, so the scale cannot overshoot and a zero
  // vector is never normalized.
  if (glm::length(way) > step) {
    object().SetLocalScale(object().localScale() + glm::normalize(way) * step);
    return;
  }

  object().SetLocalScale(targetScale_);
  if (std::exchange(isGrowing_, false)) {
    targetScale_ = Vec3(0);
  } else {
    const Vec2 reach = areaBounds->size() / 2.f;
    // The scale is zero at this moment, so the jump is not seen.
    object().SetLocalPosition({Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y), 0});
    BeginGrowing();
  }
}

void BundleParticleFX::BeginGrowing() {
  targetScale_ = glm::mix(minScale, maxScale, Random::Range(0.f, 1.f));
  isGrowing_ = true;
}

}  // namespace tuppence
