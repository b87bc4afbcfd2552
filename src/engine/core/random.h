#pragma once

#include "engine/core/math.h"

// The run's random source, seeded by the host.
namespace tuppence::Random {

// `end` itself is never drawn.
int Range(int first, int end);
float Range(float min, float max);
Vec3 InsideUnitSphere();

}  // namespace tuppence::Random
