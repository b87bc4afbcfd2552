#pragma once

#include "content/ui/element.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/image.h"

namespace tuppence {

// Decoration that several screens share.

// The game's blue, with its emblems drifting across, over the whole parent.
Element<Image> AddPatternedSky(SceneObject& parent);
// Rays that turn slowly behind a prize.
Element<Image> AddSunburst(SceneObject& parent, float size, Color color);
// Glints that come and go all over the parent's rectangle.
void AddSparkles(SceneObject& parent, int count);
// Stars that fly from the parent's centre at each Play.
ParticleSystem& AddStarBurst(SceneObject& parent, Color color, int count = 12);
// Makes the pieces pop up in turn.
void AddEntrance(SceneObject& owner, std::initializer_list<Handle<RectTransform>> pieces);

}  // namespace tuppence
