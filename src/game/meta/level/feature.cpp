/*
 * Scans the whole list for the lowest unlock level above the won one, so the features may stand in
 * any order.
 */
#include "game/meta/level/feature.h"

namespace tuppence {

const Feature* NextFeature(const std::vector<Feature>& features, int wonLevel) {
  const Feature* next = nullptr;
  for (const Feature& feature : features) {
    if (feature.levelToUnlock > wonLevel && (!next || feature.levelToUnlock < next->levelToUnlock)) {
      next = &feature;
    }
  }
  return next;
}

}  // namespace tuppence
