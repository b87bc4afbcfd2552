#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace tuppence {

// The swinging arrow that sets what an advert multiplies the reward by.
class RewardDial final : public Component {
 public:
  // Angles are in degrees anticlockwise from straight up. A zone ends where the one before it begins.
  struct Zone {
    float from;
    float factor;
    float labelScale;  // while the arrow is in it
  };
  static constexpr float kReach = 75;
  // From left to right.
  static constexpr std::array<Zone, 7> kZones{{{66, 1.5f, 1.2f},
                                               {40, 2, 1.2f},
                                               {13, 2.5f, 1.2f},
                                               {-13, 3, 1.2f},
                                               {-40, 2.5f, 1.2f},
                                               {-66, 2, 1.2f},
                                               {-kReach, 1.5f, 1.1f}}};

  // From wherever the arrow is, to the right first.
  void StartSwinging() { SwingTo(-kReach); }
  void Stop() { swing_.Kill(); }
  float rewardFactor() const { return kZones[zone_].factor; }

  Handle<SceneObject> arrow;
  std::array<Handle<SceneObject>, kZones.size()> rewardFactorTexts;

 private:
  void SwingTo(float angle);
  void PointAt(float angle);

  Tween swing_;
  float angle_ = kReach;
  std::size_t zone_ = 0;
};

}  // namespace tuppence
