#include "services/mediation/house_mediation_service.h"

#include "engine/scene/resources.h"
#include "services/service.h"

namespace tuppence::services {
namespace {

// In US dollars, by format.
constexpr double kRevenue[] = {0.012, 0.03, 0.0005};

}  // namespace

AdNotice HouseMediationService::Notice(AdFormat format, const std::string& adUnit,
                                       const std::string& placement) {
  return {adUnit, AdInfo{adUnit, std::string(NameOf(format)), "House", placement,
                         kRevenue[static_cast<int>(format)]}};
}

void HouseMediationService::Initialize(std::string_view) {
  Later(*this, [this] { Initialized.Raise(); });
}

void HouseMediationService::Load(AdFormat format, const std::string& adUnit) {
  if (slot(format).loading.isRunning() || (format == AdFormat::Banner && !bannerCreated_)) return;
  slot(format).loading = Later(
      *this, [=, this] { FinishLoad(format, adUnit); }, kLoadSeconds);
}

void HouseMediationService::FinishLoad(AdFormat format, const std::string& adUnit) {
  slot(format).loading = {};  // so that a handler may load again
  if (faults.loads || !Resources::Find<Template>(TemplatePath(format))) {
    callbacks(format).LoadFailed.Raise({.adUnitId = adUnit, .failure = "No fill"});
    return;
  }
  slot(format).loaded = true;
  callbacks(format).Loaded.Raise(Notice(format, adUnit));
  if (format == AdFormat::Banner) PresentBanner(adUnit);
}

bool HouseMediationService::IsReady(AdFormat format, const std::string&) const {
  return slots_[static_cast<int>(format)].loaded && !fullScreen_;
}

void HouseMediationService::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
  AdNotice notice = Notice(format, adUnit, placement);
  const bool ready = IsReady(format, adUnit);
  if (ready) slot(format).loaded = false;
  if (!ready || faults.displays) {
    notice.failure = ready ? "The advert could not be displayed" : "No advert is ready";
    Later(*this, [=, this] { callbacks(format).DisplayFailed.Raise(notice); });
    return;
  }

  fullScreen_ = PutOnScreen(format, notice);
  fullScreen_->Closed.Subscribe(
      *this, [=, this](bool watched) { Later(*this, [=, this] { OnClosed(format, notice, watched); }); });
  Later(*this, [=, this] {
    callbacks(format).Displayed.Raise(notice);
    callbacks(format).RevenuePaid.Raise(notice);
  });
}

HouseAdvert& HouseMediationService::PutOnScreen(AdFormat format, const AdNotice& notice) {
  auto& advert = Instantiate<HouseAdvert>(Resources::Load(TemplatePath(format)));
  KeepAcrossScenes(advert.object());
  advert.Clicked.Subscribe(*this, [=, this] { callbacks(format).Clicked.Raise(notice); });
  return advert;
}

// The reward waits for the close, so that the game does not celebrate it behind the advert.
void HouseMediationService::OnClosed(AdFormat format, const AdNotice& notice, bool watched) {
  if (fullScreen_ && fullScreen_->object().isDoomed()) fullScreen_ = nullptr;
  if (format == AdFormat::Rewarded && watched) callbacks(format).RewardReceived.Raise(notice);
  callbacks(format).Hidden.Raise(notice);
}

}  // namespace tuppence::services
