#include "game/meta/level/rewarded_offer.h"

#include "sdk/core/mosk_core.h"

namespace tuppence {
namespace {

constexpr double kPollSeconds = 2;

Event<bool>& AdvertClosed() { return mosk::MoskCore::adManager().events().RewardedVideoClosed; }

}  // namespace

bool RewardedOffer::isAvailable() { return mosk::MoskCore::adManager().IsRewardedAvailable(); }

void RewardedOffer::Open() {
  button->interactable = isAvailable();
  if (!button->interactable) poll_ = StartRoutine(Poll());
}

Routine RewardedOffer::Poll() {
  for (;;) {
    co_await WaitForSeconds(kPollSeconds);
    if (!watching_) button->interactable = isAvailable();
  }
}

void RewardedOffer::Withdraw() {
  poll_.Stop();
  SetButtonsInteractable(false);
}

void RewardedOffer::Watch(const std::string& placement, std::function<void(bool)> onClosed) {
  if (watching_ || !isAvailable()) return;
  // All this comes first, as an advert that fails may report its close at once.
  watching_ = true;
  SetButtonsInteractable(false);
  AdvertClosed().Subscribe(*this, [this, onClosed = std::move(onClosed)](bool earned) {
    AdvertClosed().Unsubscribe(*this);
    watching_ = false;
    earned ? Withdraw() : SetButtonsInteractable(true);
    onClosed(earned);
  });
  mosk::MoskCore::adManager().ShowRewardedVideo(placement, nullptr);
}

void RewardedOffer::SetButtonsInteractable(bool interactable) {
  button->interactable = alternative->interactable = interactable;
}

}  // namespace tuppence
