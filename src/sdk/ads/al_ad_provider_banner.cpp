/*
 * Keeps at most one banner and its refresh cycle. LoadBanner and ToggleBanner lead to
 * CreateBanner, and each load result then schedules the next load through RefreshBannerAfter,
 * unless the mediation service refreshes by itself. bannerCreated_ prevents a second banner and
 * ends the cycle once the banner is removed.
 */
#include "sdk/ads/ad_reports.h"
#include "sdk/ads/al_ad_provider.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {

void ALAdProvider::InitializeBanners() {
  services::AdCallbacks& on = mediation().callbacks(AdFormat::Banner);
  // The handlers must be in place before a waiting banner is created below, or its first result
  // could be missed.
  on.Clicked.Subscribe(*this, &ALAdProvider::OnBannerClicked);
  on.Loaded.Subscribe(*this, &ALAdProvider::OnBannerLoaded);
  on.LoadFailed.Subscribe(*this, &ALAdProvider::OnBannerLoadFailed);
  on.RevenuePaid.Subscribe(*this, &ALAdProvider::OnRevenuePaid);
  // The stored no-ads switch was not yet known when the game asked.
  if (bannerAwaitsStart_ && !MoskCore::adManager().NoAdsEnabled()) CreateBanner();
}

void ALAdProvider::LoadBanner(const std::string&, float refreshInterval) {
  // Stored even if the banner exists already; a wait under way keeps its old length, and the next
  // load uses the new one.
  bannerRefreshInterval_ = refreshInterval;
  if (!bannerCreated_) CreateBanner();
}

void ALAdProvider::CreateBanner() {
  bannerAwaitsStart_ = !isInitialized_;
  if (bannerAwaitsStart_) return;
  bannerCreated_ = true;
  mediation().CreateBanner(bannerAdUnit());
  mediation().SetBannerExtraParameter(bannerAdUnit(), "adaptive_banner", "false");
  mediation().SetBannerBackgroundColor(bannerAdUnit(), {1, 1, 1, 1});
  // The service's own refresh is stopped so that it doesn't run beside the routine here.
  if (!adConfiguration_.useMediationAutoRefresh) mediation().StopBannerAutoRefresh(bannerAdUnit());
}

void ALAdProvider::ToggleBanner(bool show) {
  bannerVisibility_ = show;
  // With refreshing done here, hiding removes the banner, which ends its loads, and the next show
  // creates it again. With the service's refresh it is only hidden.
  if (!show && !adConfiguration_.useMediationAutoRefresh) {
    RemoveBanner();
  } else if (bannerCreated_) {
    mediation().SetBannerShown(bannerAdUnit(), show);
  } else if (show) {
    CreateBanner();
  }
  events().BannerVisibilityChanged.Raise(show);
}

void ALAdProvider::DestroyBanner() {
  bannerVisibility_ = false;
  RemoveBanner();
  events().BannerVisibilityChanged.Raise(false);
}

void ALAdProvider::RemoveBanner() {
  bannerAwaitsStart_ = false;
  internalBannerRefreshRoutine_.Stop();
  // Destroys only a banner that was created, so a repeated call does nothing here.
  if (std::exchange(bannerCreated_, false)) mediation().DestroyBanner(bannerAdUnit());
}

void ALAdProvider::RefreshBanner() { mediation().Load(AdFormat::Banner, bannerAdUnit()); }

void ALAdProvider::RefreshBannerAfter(float seconds) {
  internalBannerRefreshRoutine_.Stop();
  // A load result that arrives after the removal must not start the cycle again.
  if (bannerCreated_) internalBannerRefreshRoutine_ = StartRoutine(InternalBannerRefreshRoutine(seconds));
}

Routine ALAdProvider::InternalBannerRefreshRoutine(float seconds) {
  co_await WaitForSecondsRealtime(seconds);
  RefreshBanner();
}

void ALAdProvider::OnBannerLoaded(const AdNotice&) {
  events().BannerLoaded.Raise();
  bannerRetryAttempt_ = 0;
  // Applied on each load, because the game may have asked for visibility before there was a banner
  // to show.
  mediation().SetBannerShown(bannerAdUnit(), bannerVisibility_);
  if (!adConfiguration_.useMediationAutoRefresh) RefreshBannerAfter(bannerRefreshInterval_);
}

void ALAdProvider::OnBannerLoadFailed(const AdNotice& notice) {
  events().BannerLoadFailed.Raise();
  if (!adConfiguration_.useMediationAutoRefresh) {
    // The third failure in a row waits 8 seconds; the game's interval applies again after a
    // success.
    RefreshBannerAfter(static_cast<float>(NextRetryDelay(bannerRetryAttempt_)));
  }
  AdReports::SendFailEvent(AdFormat::Banner, notice);
}

void ALAdProvider::OnBannerClicked(const AdNotice& notice) {
  events().BannerClicked.Raise();
  AdReports::SendClickEvent(notice);
}

}  // namespace tuppence::mosk
