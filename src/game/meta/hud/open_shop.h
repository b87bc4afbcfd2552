#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace tuppence {

// `source` names what sent the player there.
inline void OpenShop(std::string_view source) { Log::Info("[SHOP] Asked for by {}", source); }

}  // namespace tuppence
