#pragma once

#include "content/editor/editor_kit.h"
#include "editor/level_editor.h"

// The parts of the editor's scene. Each wires itself to the controller; `frame` is from AddEditorScreen.
namespace tuppence {

BoardEditor& AddEditorTable();
// The scene of its own.
void BuildPlayTestScene();

// To the left of the table.
void AddLevelCard(SceneObject& frame, LevelEditor& editor);
void AddCoinsCard(SceneObject& frame, LevelEditor& editor);

// To its right.
void AddObjectivesCard(SceneObject& frame, LevelEditor& editor);
void AddObstaclesCard(SceneObject& frame, LevelEditor& editor);
void AddViewCard(SceneObject& frame);
void BuildObjectiveElement(SceneObject& object);

void BuildGlassPanelPopup(SceneObject& object);
void BuildTNTPopup(SceneObject& object);
void BuildTunnelPopup(SceneObject& object);

}  // namespace tuppence
