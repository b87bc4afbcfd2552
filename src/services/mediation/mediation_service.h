#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "services/service.h"

namespace tuppence::services {

enum class AdFormat { Interstitial, Rewarded, Banner };

constexpr std::string_view NameOf(AdFormat format) {
  constexpr std::string_view kNames[] = {"interstitial", "rewarded", "banner"};
  return kNames[static_cast<int>(format)];
}

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string placement;
  double revenue = 0;  // US dollars
};

// What every callback about an advert carries.
struct AdNotice {
  std::string adUnitId;
  std::optional<AdInfo> info;
  std::string failure;  // why it did not load or display
};

// The callbacks of one format. Every Show ends in exactly one of Hidden and DisplayFailed, and a reward comes
// before Hidden. A banner is only loaded, clicked and paid for.
struct AdCallbacks {
  Event<const AdNotice&> Loaded;
  Event<const AdNotice&> LoadFailed;
  Event<const AdNotice&> Displayed;
  Event<const AdNotice&> DisplayFailed;
  Event<const AdNotice&> Clicked;
  Event<const AdNotice&> RevenuePaid;
  Event<const AdNotice&> RewardReceived;
  Event<const AdNotice&> Hidden;
};

// Finds adverts and puts them on the screen.
class IMediationService {
 public:
  virtual ~IMediationService() = default;

  Event<> Initialized;
  AdCallbacks& callbacks(AdFormat format) { return callbacks_[static_cast<int>(format)]; }

  virtual void Initialize(std::string_view sdkKey) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;

  virtual void Load(AdFormat format, const std::string& adUnit) = 0;

  // For the two full-screen formats. An empty placement is none.
  virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement) = 0;

  // A new banner lies hidden at the bottom centre, loads at once, and goes on refreshing itself.
  virtual void CreateBanner(const std::string& adUnit) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnit, std::string_view name,
                                       std::string_view value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;
  virtual void StopBannerAutoRefresh(const std::string& adUnit) = 0;
  virtual void SetBannerShown(const std::string& adUnit, bool shown) = 0;
  virtual void DestroyBanner(const std::string& adUnit) = 0;

 private:
  AdCallbacks callbacks_[3];
};

}  // namespace tuppence::services
