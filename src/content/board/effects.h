#pragma once

#include "engine/graphics/particle_system.h"
#include "engine/scene/scene_object.h"

// The particle effects that are part of another template. A Build function's object goes when it has played.
namespace tuppence {

void BuildRopeCut(SceneObject& object);
void BuildChainCut(SceneObject& object);
void BuildSplinters(SceneObject& object);
void BuildConfetti(SceneObject& object);

// Burns from Play on.
ParticleSystem& AddFuseSparks(SceneObject& object);

}  // namespace tuppence
