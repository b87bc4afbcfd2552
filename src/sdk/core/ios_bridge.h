#pragma once

#include "engine/scene/component.h"

namespace tuppence::mosk {

// Where a port to that platform would receive its native calls.
class IosBridge : public Component {};

}  // namespace tuppence::mosk
