#pragma once

#include "engine/scene/scene_object.h"

namespace tuppence {

// The game scene's FTUE, with its hint box, hand and highlight.
void AddTutorial(SceneObject& mainHUD);

}  // namespace tuppence
