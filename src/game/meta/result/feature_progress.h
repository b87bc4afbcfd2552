#pragma once

#include <vector>

#include "engine/graphics/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/level/feature.h"

namespace tuppence {

// The bar that creeps towards the next new feature.
class FeatureProgress final : public Component {
 public:
  // Counts in the level that has just been won. With no feature ahead, the object is hidden.
  void Advance(const std::vector<Feature>& features, int wonLevel);

  Handle<Image> featureSlider;
  Handle<Image> featureSprite;
  Handle<Text> sliderText;
  std::vector<Handle<Animator>> particles;  // the celebration, inactive until the bar fills

 private:
  void ShowCount(int done, int span);
  Routine Celebrate();
};

}  // namespace tuppence
