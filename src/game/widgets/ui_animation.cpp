/*
 * Waits 0.2 seconds before each element, the first included, and doesn't wait for its half-second
 * growth, so neighbours overlap.
 */
#include "game/widgets/ui_animation.h"

#include "engine/tween/motion.h"

namespace tuppence {
namespace {

constexpr float kInterval = 0.2f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

Routine UIAnimation::Appear() {
  for (std::size_t i = 0; i < elements.size(); ++i) {
    co_await WaitForSeconds(kInterval);
    if (elements[i]) Tweens::Scale(elements[i]->object(), 1, kGrowSeconds).SetEase(Ease::OutBack);
  }
}

}  // namespace tuppence
