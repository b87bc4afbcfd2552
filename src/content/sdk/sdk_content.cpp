/*
 * Registers the services, the SDK and the advert and consent screens, and can afterwards take
 * adverts and consent out again.
 */
#include "content/sdk/sdk_content.h"

#include "engine/scene/resources.h"
#include "sdk/core/mosk_app_configuration.h"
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

void LeaveOutAdvertsAndConsent() {
  Resources::Remove("Initializers/Adverts");
  using Configuration = mosk::MoskAppConfiguration;
  // Changes the registered configuration itself, so call this after RegisterSdk; without one,
  // nothing is switched off.
  if (auto* configuration = Resources::Find<Configuration>(Configuration::kPath))
    configuration->useConsentFlow = false;
}

}  // namespace tuppence
