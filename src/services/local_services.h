#pragma once

#include <string>

namespace tuppence::services {

// Puts our own implementation behind each of the SDK's services. None needs an account, and nothing leaves
// the machine unless `remoteConfigSource`, a file or empty otherwise, is a URL.
void ProvideLocalServices(std::string remoteConfigSource);

}  // namespace tuppence::services
