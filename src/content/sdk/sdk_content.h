#pragma once

#include <string>

namespace tuppence {

// Provides the local services, and adds the SDK's configuration, modules and screens to the resources.
// `remoteConfigSource` is a file, a URL or empty.
void RegisterSdk(std::string remoteConfigSource);
// For the level editor, whose play-tests nothing should interrupt. Rewarded adverts then pay at once.
void LeaveOutAdvertsAndConsent();

// The two parts of it that have looks.
void RegisterHouseAdverts();
void RegisterConsentPopup();

}  // namespace tuppence
