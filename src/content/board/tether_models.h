#pragma once

#include "engine/physics/rope_renderer.h"
#include "engine/scene/template.h"

// What the models of ropes and chains share.
namespace tuppence {

// A belt round a coin with a stud in front. The object's origin is the stud, where the tether ends.
MeshRef MakeBelt(Color belt, Color stud);
void WearBelt(SceneObject& object, MeshRef belt);

void BuildTetherBody(SceneObject& object, RopeRenderer::Style style, Material material);

}  // namespace tuppence
