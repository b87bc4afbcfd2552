#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace tuppence::services {

// Calls back on a later frame, after that much real time: a service goes on while the game stands still.
RoutineHandle Later(Object& owner, std::function<void()> callback, double seconds = 0);

}  // namespace tuppence::services
