#include "content/sdk/sdk_content.h"

#include "sdk/setup.h"
#include "services/local_services.h"

namespace tuppence {

void RegisterSdk(std::string remoteConfigSource) {
  services::ProvideLocalServices(std::move(remoteConfigSource));
  mosk::RegisterConfigurations();
  mosk::RegisterModules();
  RegisterHouseAdverts();
  RegisterConsentPopup();
}

}  // namespace tuppence
