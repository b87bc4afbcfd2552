#pragma once

#include "engine/graphics/mesh.h"
#include "engine/ui/text.h"

namespace tuppence {

enum class BadgeShape { Round, Square };

// A dark plate with a number on it, facing the camera. Returns the number's text.
Text& AddCounterBadge(SceneObject& parent, Vec3 position, BadgeShape shape);

}  // namespace tuppence
