#pragma once

#include "engine/scene/scene_object.h"

namespace tuppence {

class Level;

// The popups and flying rewards around the board, and the boosters' icons.
void RegisterMetaContent();
void BuildGameScene();

// The parts of those two. The popups that work with the level are registered with the scene.
void AddHud(Level& level);
void AddBoosterButtons(Level& level, SceneObject& column);
void BuildResultPopup(SceneObject& root, Level& level);
void BuildOOLPopup(SceneObject& root, Level& level);
void BuildBoosterPopup(SceneObject& root, Level& level);
void BuildSettingsPopup(SceneObject& root);
void BuildNewFeaturePopup(SceneObject& root);
void BuildHardLevelPopup(SceneObject& root);

}  // namespace tuppence
