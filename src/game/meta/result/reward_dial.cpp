/*
 * Swings an arrow between 75 and -75 degrees, each finished swing starting the opposite one, and
 * tracks the zone that sets the reward factor.
 */
#include "game/meta/result/reward_dial.h"

#include "engine/tween/motion.h"

namespace tuppence {
namespace {

constexpr float kSwingSeconds = 1.5f;
constexpr float kLabelSeconds = 0.2f;

void ScaleLabel(SceneObject& label, float scale) {
  Tweens::Kill(label);
  Tweens::Scale(label, scale, kLabelSeconds);
}

}  // namespace

// A swing takes 1.5 s whatever its length, so one resumed from the middle is slower.
void RewardDial::SwingTo(float angle) {
  swing_ = Tweens::Value(*this, angle_, angle, kSwingSeconds, [this](float now) { PointAt(now); })
               .SetEase(Ease::Linear)
               .OnComplete(*this, [this, angle] { SwingTo(-angle); });
}

void RewardDial::PointAt(float angle) {
  angle_ = angle;
  arrow->SetLocalRotation(Euler(0, 0, angle));
  // At 50 degrees the search passes 66 and stops at 40: zone 1, factor 2. The last zone takes
  // whatever lies below.
  std::size_t zone = 0;
  while (zone + 1 < kZones.size() && angle < kZones[zone].from) ++zone;
  if (zone == zone_) return;
  ScaleLabel(*rewardFactorTexts[zone_], 1);
  ScaleLabel(*rewardFactorTexts[zone], kZones[zone].labelScale);
  zone_ = zone;
}

}  // namespace tuppence
