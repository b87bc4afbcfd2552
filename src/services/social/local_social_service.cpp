#include "services/social/local_social_service.h"

#include "services/service.h"

namespace tuppence::services {

void LocalSocialService::Initialize(Object& owner, std::function<void()> done) {
  Later(owner, [this, done = std::move(done)] {
    initialized_ = true;
    done();
  });
}

void LocalSocialService::ActivateApp() { journal_.Append("activate_app"); }

void LocalSocialService::SetAdvertiserTrackingEnabled(bool enabled) {
  journal_.Append("advertiser_tracking", {{"value", enabled ? "enabled" : "disabled"}});
}

void LocalSocialService::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                     const Fields& parameters) {
  Fields fields{{"name", std::string(name)}};
  if (valueToSum) fields.push_back({"value", double{*valueToSum}});
  journal_.Append("event", fields, parameters);
}

}  // namespace tuppence::services
