/*
 * Runs the interstitial cycle: load, show, and load again once the advert is hidden or fails to
 * display. A failed load is tried again after a growing delay. The callback of a show waits in
 * lastInterstitialCallback_ until one of the two closing notices takes it out, and that also
 * allows the next show.
 */
#include "engine/core/log.h"
#include "sdk/ads/ad_reports.h"
#include "sdk/ads/al_ad_provider.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {

void ALAdProvider::InitializeInterstitialAds() {
  services::AdCallbacks& on = mediation().callbacks(AdFormat::Interstitial);
  on.Loaded.Subscribe(*this, &ALAdProvider::OnInterstitialLoadedEvent);
  on.LoadFailed.Subscribe(*this, &ALAdProvider::OnInterstitialLoadFailedEvent);
  Log::Info("[AppLovin] Registered to the interstitial events.");
  on.Displayed.Subscribe(*this, &ALAdProvider::OnInterstitialDisplayedEvent);
  on.Clicked.Subscribe(*this, &ALAdProvider::OnInterstitialClickedEvent);
  on.RevenuePaid.Subscribe(*this, &ALAdProvider::OnRevenuePaid);
  on.Hidden.Subscribe(*this, &ALAdProvider::OnInterstitialHiddenEvent);
  on.DisplayFailed.Subscribe(*this, &ALAdProvider::OnInterstitialAdFailedToDisplayEvent);
  // Comes after the subscriptions, so that the result of this first load is heard.
  LoadInterstitial();
}

bool ALAdProvider::IsInterstitialAvailable() const {
  // The flag is checked first, so the service isn't asked before it has started.
  return isInitialized_ && mediation().IsReady(AdFormat::Interstitial, interstitialAdUnit());
}

void ALAdProvider::LoadInterstitial() {
  if (!isInitialized_) return;  // the start loads one
  Log::Info("[AppLovin] Loading interstitial. {}", interstitialAdUnit());
  mediation().Load(AdFormat::Interstitial, interstitialAdUnit());
}

void ALAdProvider::ShowInterstitial(const std::string& placement, InterstitialVideoResult callback) {
  // Comes before the other checks, so under no-ads neither the start-up state nor a pending show
  // matters.
  if (SkipInterstitialUnderNoAds(callback)) return;
  // Refused before start-up and over a pending show, as a rewarded advert is.
  if (!isInitialized_ || lastInterstitialCallback_) return CloseInterstitial(false, callback);
  // Stored before Show, so that it is in place if a closing notice arrives during that call.
  lastInterstitialCallback_ = std::move(callback);
  mediation().Show(AdFormat::Interstitial, interstitialAdUnit(), placement);
}

void ALAdProvider::OnInterstitialLoadedEvent(const AdNotice& notice) {
  Log::Info("[AppLovin] Interstitial loaded. {}", notice.adUnitId);
  // The next failure starts again from a delay of 2 seconds.
  interstitialRetryAttempt_ = 0;
  events().InterstitialReady.Raise();
}

void ALAdProvider::OnInterstitialLoadFailedEvent(const AdNotice& notice) {
  events().InterstitialLoadFailed.Raise();
  // Raises the attempt count as well, so the log line below shows this failure included: attempt 1
  // goes with delay 2.
  const int delay = NextRetryDelay(interstitialRetryAttempt_);
  Log::Info("[AppLovin] Interstitial failed. Attempt: {}, Delay: {}", interstitialRetryAttempt_, delay);
  CallAfter(*this, delay, [this] { LoadInterstitial(); });
  AdReports::SendFailEvent(AdFormat::Interstitial, notice);
}

void ALAdProvider::OnInterstitialDisplayedEvent(const AdNotice&) {
  events().InterstitialOpened.Raise();
  MoskCore::analyticsManager().LogEvent("InterstitialOpen");
}

void ALAdProvider::OnInterstitialAdFailedToDisplayEvent(const AdNotice&) {
  // The field is emptied before the callback is passed on, so code run from there can ask for
  // another show without being refused over this one. False tells the caller that the advert did
  // not show.
  CloseInterstitial(false, std::exchange(lastInterstitialCallback_, nullptr));
  LoadInterstitial();
}

void ALAdProvider::OnInterstitialHiddenEvent(const AdNotice&) {
  // True marks a show that ran until the advert was hidden; the field is emptied first here too.
  CloseInterstitial(true, std::exchange(lastInterstitialCallback_, nullptr));
  // The shown advert is used up, so the next one is requested at once rather than when the game
  // asks.
  LoadInterstitial();
  MoskCore::analyticsManager().LogEvent("InterstitialClose");
}

void ALAdProvider::OnInterstitialClickedEvent(const AdNotice& notice) {
  events().InterstitialClicked.Raise();
  AdReports::SendClickEvent(notice);
}

}  // namespace tuppence::mosk
