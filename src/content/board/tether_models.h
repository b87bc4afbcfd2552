#pragma once

#include "engine/physics/rope_renderer.h"
#include "engine/scene/template.h"

// What the models of ropes and chains share.
namespace tuppence {

// A belt round a coin with a stud in front. The object's origin is the stud, where the tether ends.
MeshRef MakeBelt(Color belt, Color stud);
void WearBelt(SceneObject& object, MeshRef belt);

// The effect of a cut: a child that waits, inactive, for its moment.
SceneObject& AddCutEffect(SceneObject& tether, void (*build)(SceneObject&));
void BuildTetherBody(SceneObject& object, RopeRenderer::Style style, Material material);

}  // namespace tuppence
