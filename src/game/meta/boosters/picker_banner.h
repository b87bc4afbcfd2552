#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace tuppence {

class Booster;

// What the coin picker's button turns into while the picker is armed. It stands on the button's object.
class PickerBanner final : public Component {
 public:
  static constexpr Vec2 kButtonSize{250, 160};
  static constexpr Vec2 kBannerSize{820, 160};
  static constexpr float kIconSide = 140;  // on the button

  // Each returns the tween with which the change ends.
  Tween Unfold(bool hasCoinsToCollect);
  Tween Fold();
  // While unfolded: what the board has for the picker now.
  void ShowCoinsToCollect(bool hasCoinsToCollect);

  Handle<Booster> booster;  // its animator also knows the flag "IsDisabled"
  Handle<Text> descText;
  Handle<SceneObject> exitButton;

 private:
  void ShowDisabled(bool isDisabled);
  Tween Reshape(Vec2 size, float iconX, float iconSide);
};

}  // namespace tuppence
