#pragma once

#include "engine/scene/component.h"

namespace tuppence::mosk {

// Where a port to that platform would receive the advert service's native calls.
class AdModuleIOSBridge : public Component {};

}  // namespace tuppence::mosk
