/*
 * Ties a popup's advert button to whether an advert is available, and sees one viewing through
 * from Watch to its close. The flag watching_ bars a second viewing and keeps the poll off the
 * button meanwhile.
 */
#include "game/meta/level/rewarded_offer.h"

#include "game/meta/ads/ads_controller.h"
#include "sdk/core/mosk_core.h"

namespace tuppence {
namespace {

constexpr double kPollSeconds = 2;

Event<bool>& AdvertClosed() { return mosk::MoskCore::adManager().events().RewardedVideoClosed; }

}  // namespace

void RewardedOffer::Open() {
  button->interactable = AdsController::IsRewardedVideoAvailable();
  // The poll goes on after an advert turns up, so the button can also turn grey again.
  if (!button->interactable) poll_ = StartRoutine(Poll());
}

Routine RewardedOffer::Poll() {
  for (;;) {
    co_await WaitForSeconds(kPollSeconds);
    if (!watching_) button->interactable = AdsController::IsRewardedVideoAvailable();
  }
}

void RewardedOffer::Withdraw() {
  // A poll left running would make the button interactable again.
  poll_.Stop();
  SetButtonsInteractable(false);
}

void RewardedOffer::Watch(const std::string& placement, std::function<void(bool)> onClosed) {
  if (watching_ || !AdsController::IsRewardedVideoAvailable()) return;
  // All this comes first, as an advert that fails may report its close at once.
  watching_ = true;
  SetButtonsInteractable(false);
  AdvertClosed().Subscribe(*this, [this, onClosed = std::move(onClosed)](bool earned) {
    // Each Watch subscribes anew, so this handler must serve one close only.
    AdvertClosed().Unsubscribe(*this);
    watching_ = false;
    if (earned) {
      Withdraw();
    } else {
      SetButtonsInteractable(true);
    }
    // Comes last, so the callback finds the flag and buttons already settled.
    onClosed(earned);
  });
  AdsController::CallRewarded(placement);
}

void RewardedOffer::SetButtonsInteractable(bool interactable) {
  button->interactable = alternative->interactable = interactable;
}

}  // namespace tuppence
