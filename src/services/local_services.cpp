#include "services/local_services.h"

#include "services/analytics/local_analytics_service.h"
#include "services/attribution/local_attribution_service.h"
#include "services/mediation/house_mediation_service.h"
#include "services/remote_config/json_remote_config_service.h"
#include "services/social/local_social_service.h"

namespace tuppence::services {

void ProvideLocalServices(std::string remoteConfigSource) {
  Provide<IAnalyticsService>(std::make_unique<LocalAnalyticsService>());
  Provide<ISocialService>(std::make_unique<LocalSocialService>());
  Provide<IAttributionService>(std::make_unique<LocalAttributionService>());
  Provide<IRemoteConfigService>(std::make_unique<JsonRemoteConfigService>(std::move(remoteConfigSource)));
  Provide<IMediationService>(std::make_unique<HouseMediationService>());
}

}  // namespace tuppence::services
