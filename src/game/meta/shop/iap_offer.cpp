/*
 * Fills one shop slot from an offer and keeps it in step with the offer's status. SetOffer stores
 * a copy and sets what stays fixed, then calls Refresh, which may be repeated at will: it reads
 * the status anew, swaps button and notice, and restarts the countdown. When the time runs out,
 * Expired tells the listeners.
 */
#include "game/meta/shop/iap_offer.h"

#include <fmt/core.h>

#include "game/foundation/sounds.h"
#include "game/meta/ads/ads_controller.h"
#include "game/shop/shop_clock.h"

namespace tuppence {
namespace {

// Call it only for a locked offer, since the unmet prerequisite is dereferenced without a test. If
// that offer is not found, the text is just "Locked".
std::string WhatUnlocks(const ShopOfferConfig& offer) {
  const ShopOfferConfig* earlier = ShopController::GetOffer(*ShopController::FindUnmetPrerequisite(offer));
  return earlier ? "Needs " + earlier->offerName : "Locked";
}

}  // namespace

// Adverts come and go without notice.
void IAPOffer::Update() {
  button->interactable = !advertIcon->activeSelf() || AdsController::IsRewardedVideoAvailable();
}

void IAPOffer::SetOffer(const ShopOfferConfig& offer) {
  offer_ = offer;
  // Update reads this icon's state as the sign that the button depends on an advert being
  // available.
  advertIcon->SetActive(offer.isFree && offer.isRewarded);
  priceText->SetText(ButtonLabel());
  Refresh();
}

void IAPOffer::Refresh() {
  status_ = ShopController::StatusOf(offer_);
  ShowStatus();
  // Stops the countdown of an earlier Refresh, so that two routines never write to the same text.
  countdown_.Stop();
  timer->SetActive(status_ == OfferStatus::Available && offer_.isLimitedInTime());
  if (timer->activeSelf()) countdown_ = StartRoutine(CountDown());
}

void IAPOffer::OnButtonClicked() {
  Sounds::Play(SoundType::Button);
  ShopController::TryGettingOffer(offer_, "Store");
}

std::string IAPOffer::ButtonLabel() const {
  if (offer_.isFree) return offer_.isRewarded ? "Watch" : "Free";
  if (offer_.usesInGameCurrency) return fmt::format("{} coins", offer_.inGameCurrencyAmount);
  return ShopController::PriceText(offer_.offerID);
}

void IAPOffer::ShowStatus() {
  const auto explain = [this](Sprite icon, std::string_view reason) {
    noticeIcon->sprite = icon;
    noticeText->SetText(reason);
  };
  const bool isAvailable = status_ == OfferStatus::Available;
  card->Show(offer_, isAvailable);
  button->object().SetActive(isAvailable);
  notice->SetActive(!isAvailable);
  if (status_ == OfferStatus::Owned) explain(ownedSprite, offer_.isFree ? "Collected" : "Bought");
  if (status_ == OfferStatus::Locked) explain(lockedSprite, WhatUnlocks(offer_));
  if (status_ == OfferStatus::Expired) explain(expiredSprite, "Offer ended");
}

Routine IAPOffer::CountDown() {
  // Despite its name, the value is used as a point in time on the shop's clock, in seconds.
  const std::int64_t end = offer_.limitedTimeRemaining();
  // With end at 100 and now at 98 the text shows 2, 1 and 0 seconds left, and Expired is raised at
  // 101. Waiting for the clock's value to change, not for a fixed second, keeps the text from
  // drifting.
  for (std::int64_t now = ShopClock::now(); now <= end; now = ShopClock::now()) {
    timerText->SetText(TimeExtensions::ToDottedTimerStringForSeconds(std::chrono::seconds(end - now)));
    while (ShopClock::now() == now) co_await NextFrame();
  }
  Expired.Raise();
}

}  // namespace tuppence
