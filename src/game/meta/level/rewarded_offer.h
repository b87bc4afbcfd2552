#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"

namespace tuppence {

// A popup's offer of something for watching an advert. It stands on the popup's own object.
class RewardedOffer final : public Component {
 public:
  // Keeps the button grey until an advert has loaded.
  void Open();
  void Withdraw();
  // `onClosed` hears whether the reward was earned, perhaps before this returns, and never once the popup has
  // gone. Without an advert nothing happens. The two buttons are inert unless the player left it early.
  void Watch(const std::string& placement, std::function<void(bool)> onClosed);
  // From Watch until the advert closes: a popup that closed meanwhile would leave the reward to nobody.
  bool isWatching() const { return watching_; }

  Handle<Button> button;
  Handle<Button> alternative;  // what the player may take instead

 private:
  Routine Poll();
  void SetButtonsInteractable(bool interactable);

  RoutineHandle poll_;
  bool watching_ = false;
};

}  // namespace tuppence
