/*
 * Runs rewarded adverts on the mediation SDK's events. Start-up subscribes the handlers and asks
 * for the first advert; after that a hidden advert or a failed display asks for the next at once,
 * and a failed load does so after a delay. ShowRewardedVideo keeps the caller's callback in
 * lastRewardedCallback_, which also marks a show as pending, until the hidden or display-failed
 * handler takes it out and answers it. The reward comes as an event of its own and waits in
 * lastRewardedVideoRewarded_ for the advert to be hidden.
 */
#include "sdk/ads/ad_reports.h"
#include "sdk/ads/al_ad_provider.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {

void ALAdProvider::InitializeRewardedAds() {
  services::AdCallbacks& on = mediation().callbacks(AdFormat::Rewarded);
  on.Loaded.Subscribe(*this, &ALAdProvider::OnRewardedAdLoadedEvent);
  on.LoadFailed.Subscribe(*this, &ALAdProvider::OnRewardedAdLoadFailedEvent);
  on.Displayed.Subscribe(*this, &ALAdProvider::OnRewardedAdDisplayedEvent);
  on.Clicked.Subscribe(*this, &ALAdProvider::OnRewardedAdClickedEvent);
  on.RevenuePaid.Subscribe(*this, &ALAdProvider::OnRevenuePaid);
  on.Hidden.Subscribe(*this, &ALAdProvider::OnRewardedAdHiddenEvent);
  on.DisplayFailed.Subscribe(*this, &ALAdProvider::OnRewardedAdFailedToDisplayEvent);
  on.RewardReceived.Subscribe(*this, &ALAdProvider::OnRewardedAdReceivedRewardEvent);
  // Comes after the subscriptions, so that the result of this first load cannot be missed.
  LoadRewardedAd();
}

bool ALAdProvider::IsRewardedAvailable() const {
  return isInitialized_ && mediation().IsReady(AdFormat::Rewarded, rewardedAdUnit());
}

void ALAdProvider::LoadRewardedAd() { mediation().Load(AdFormat::Rewarded, rewardedAdUnit()); }

void ALAdProvider::ShowRewardedVideo(const std::string& placement, RewardedVideoResult callback) {
  // Refused before start-up, as the mediation SDK has no consent to show with yet, and over a show still
  // pending, which must not lose the caller that waits for its reward. Either way the caller hears at once.
  if (!isInitialized_ || lastRewardedCallback_) return CloseRewarded(false, callback);
  lastRewardedCallback_ = std::move(callback);
  mediation().Show(AdFormat::Rewarded, rewardedAdUnit(), placement);
}

void ALAdProvider::OnRewardedAdLoadedEvent(const AdNotice&) {
  // A success ends the run of failures, so the count behind NextRetryDelay starts from 0 again.
  rewardedRetryAttempt_ = 0;
  events().RewardedVideoAvailabilityChanged.Raise(true);
}

void ALAdProvider::OnRewardedAdLoadFailedEvent(const AdNotice& notice) {
  CallAfter(*this, NextRetryDelay(rewardedRetryAttempt_), [this] { LoadRewardedAd(); });
  AdReports::SendFailEvent(AdFormat::Rewarded, notice);
  events().RewardedVideoAvailabilityChanged.Raise(false);
}

void ALAdProvider::OnRewardedAdDisplayedEvent(const AdNotice&) {
  events().RewardedVideoOpened.Raise();
  MoskCore::analyticsManager().LogEvent("RewardedOpen");
}

void ALAdProvider::OnRewardedAdFailedToDisplayEvent(const AdNotice&) {
  LoadRewardedAd();
  // The exchange empties the pending callback before it runs, so the caller may ask for another
  // show from inside it without being refused.
  CloseRewarded(false, std::exchange(lastRewardedCallback_, nullptr));
}

void ALAdProvider::OnRewardedAdReceivedRewardEvent(const AdNotice& notice) {
  lastRewardedVideoRewarded_ = true;
  events().RewardedVideoRewarded.Raise(PlacementOf(notice));
  MoskCore::analyticsManager().LogEvent("RewardedRewarded", {{"placement", PlacementOf(notice)}});
}

void ALAdProvider::OnRewardedAdHiddenEvent(const AdNotice&) {
  LoadRewardedAd();
  // After a reward this closes with true and puts the flag back to false, so a next advert without
  // a reward closes with false.
  CloseRewarded(std::exchange(lastRewardedVideoRewarded_, false),
                std::exchange(lastRewardedCallback_, nullptr));
  MoskCore::analyticsManager().LogEvent("RewardedClose");
}

void ALAdProvider::OnRewardedAdClickedEvent(const AdNotice& notice) {
  events().RewardedVideoClicked.Raise(PlacementOf(notice));
  AdReports::SendClickEvent(notice);
}

}  // namespace tuppence::mosk
