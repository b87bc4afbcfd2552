#include "services/mediation/house_mediation_service.h"
#include "services/service.h"

namespace tuppence::services {
namespace {

constexpr double kAutoRefreshSeconds = 30;

}  // namespace

void HouseMediationService::CreateBanner(const std::string& adUnit) {
  if (std::exchange(bannerCreated_, true)) return;
  autoRefresh_ = StartRoutine(*this, RefreshBannerForever(adUnit));
}

Routine HouseMediationService::RefreshBannerForever(std::string adUnit) {
  for (;;) {
    Load(AdFormat::Banner, adUnit);
    co_await WaitForSecondsRealtime(kAutoRefreshSeconds);
  }
}

void HouseMediationService::SetBannerShown(const std::string& adUnit, bool shown) {
  bannerShown_ = shown && bannerCreated_;
  if (banner_) banner_->object().SetActive(shown);
  PresentBanner(adUnit);
}

// Each load is paid for once, when it comes into view.
void HouseMediationService::PresentBanner(const std::string& adUnit) {
  if (!bannerShown_ || !std::exchange(slot(AdFormat::Banner).loaded, false)) return;
  const AdNotice notice = Notice(AdFormat::Banner, adUnit);
  if (!banner_) banner_ = PutOnScreen(AdFormat::Banner, notice);
  if (banner_->background) banner_->background->color = bannerColor_;
  Later(*this, [this, notice] { callbacks(AdFormat::Banner).RevenuePaid.Raise(notice); });
}

void HouseMediationService::DestroyBanner(const std::string&) {
  bannerCreated_ = bannerShown_ = false;
  autoRefresh_.Stop();
  std::exchange(slot(AdFormat::Banner), {}).loading.Stop();
  if (banner_) std::exchange(banner_, nullptr)->Close();
}

}  // namespace tuppence::services
