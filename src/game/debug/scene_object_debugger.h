#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace tuppence::SceneObjectDebugger {

// The hook for tracing whichever object is selected in an inspector. The game has none, so nothing ever is.
inline void Debug(const SceneObject& /*object*/, std::string_view /*message*/, bool& isSelected) {
  isSelected = false;
}

}  // namespace tuppence::SceneObjectDebugger
