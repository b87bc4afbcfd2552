#pragma once

#include "services/mediation/house_advert.h"
#include "services/mediation/mediation_service.h"

namespace tuppence::services {

// Shows the project's own placeholder adverts, and reports a made-up revenue for each. It holds one advert of
// each format, whatever the ad unit, and makes its screen from the template TemplatePath(format).
class HouseMediationService final : public IMediationService, private Object {
 public:
  static constexpr double kLoadSeconds = 0.2;

  // Switches for trying out how the game copes.
  struct Faults {
    bool loads = false;
    bool displays = false;
  };

  static std::string TemplatePath(AdFormat format) { return "HouseAdverts/" + std::string(NameOf(format)); }

  Faults faults;

  void Initialize(std::string_view sdkKey) override;
  // A house advert is the same for everybody.
  void SetHasUserConsent(bool) override {}

  void Load(AdFormat format, const std::string& adUnit) override;
  bool IsReady(AdFormat format, const std::string& adUnit) const override;
  void Show(AdFormat format, const std::string& adUnit, const std::string& placement) override;

  // In house_mediation_service_banner.cpp. The banner has one size, and so no use for extra parameters.
  void CreateBanner(const std::string& adUnit) override;
  void SetBannerExtraParameter(const std::string&, std::string_view, std::string_view) override {}
  void SetBannerBackgroundColor(const std::string&, Color color) override { bannerColor_ = color; }
  void StopBannerAutoRefresh(const std::string&) override { autoRefresh_.Stop(); }
  void SetBannerShown(const std::string& adUnit, bool shown) override;
  void DestroyBanner(const std::string& adUnit) override;

 private:
  struct Slot {
    RoutineHandle loading;
    bool loaded = false;  // and not shown yet
  };

  Slot& slot(AdFormat format) { return slots_[static_cast<int>(format)]; }
  static AdNotice Notice(AdFormat format, const std::string& adUnit, const std::string& placement = {});
  void FinishLoad(AdFormat format, const std::string& adUnit);
  HouseAdvert& PutOnScreen(AdFormat format, const AdNotice& notice);
  void OnClosed(AdFormat format, const AdNotice& notice, bool watched);

  Routine RefreshBannerForever(std::string adUnit);
  void PresentBanner(const std::string& adUnit);

  Slot slots_[3];
  Handle<HouseAdvert> fullScreen_;

  bool bannerCreated_ = false;
  bool bannerShown_ = false;
  Color bannerColor_;
  Handle<HouseAdvert> banner_;
  RoutineHandle autoRefresh_;
};

}  // namespace tuppence::services
