/*
 * Draws numbers and points from one shared generator, so results depend on the seed and the order
 * of calls.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/global.h"
#include "engine/core/platform.h"

namespace tuppence::Random {
namespace {

struct Source {
  std::mt19937 generator{Global<Platform>().seed};
};

}  // namespace

int Range(int first, int end) {
  // Range(0, 3) gives 0, 1 or 2; an empty range draws nothing.
  return end <= first ? first : std::uniform_int_distribution(first, end - 1)(Global<Source>().generator);
}

float Range(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution(0.f, 1.f)(Global<Source>().generator);
}

Vec3 InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    // Points in the cube's corners are drawn again, which keeps the rest evenly spread.
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace tuppence::Random
