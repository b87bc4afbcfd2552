#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tuppence {

class SceneObject;

// The frontmost object of the screen canvases that catches a press at that screen point; null lets it
// through.
SceneObject* FindPressTarget(Vec2 screenPoint);

struct ReachableControl {
  std::string name;
  Vec2 center;  // a screen point
};

// The controls that a press on their centre would work now, in reading order.
std::vector<ReachableControl> FindReachableControls();

// For the engine: hands this frame's pointer to the controls, and claims a press that the interface catches.
void DispatchPointer();

}  // namespace tuppence
