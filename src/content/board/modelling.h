#pragma once

#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/template.h"

// What the models on the table have in common. Up from the table is -z, and the player sits towards -y.
namespace tuppence {

inline constexpr float kCameraTilt = 35;
inline constexpr float kCoinRadius = 0.5f;
// A coin is centred on its origin, so the tray's floor lies this far below a cell's.
inline constexpr float kCoinHalfHeight = 0.1f;
// The angle, as outlines count it, of the side of a pile that faces the player.
inline constexpr float kFront = -90;

inline constexpr Color kInk = Rgb(0x1C2050);
inline constexpr Color kSteel = Rgb(0xC9D2E8);
inline constexpr Color kDarkSteel = Rgb(0x565F86);
inline constexpr Color kGold = Rgb(0xFFC21F);
inline constexpr Color kRopeColor = Rgb(0xFFB85C);

constexpr Color Grey(float level) { return {level, level, level, 1}; }

// What `Make` returns, made when it is first needed and then kept for the run.
template <auto Make>
const auto& Shared() {
  struct Kept {
    decltype(Make()) value = Make();
  };
  return Global<Kept>().value;
}

// White, for meshes that carry their own paint.
MaterialRef Matte();
MaterialRef Glossy();
// For the part that AddDropShadow makes.
MaterialRef DropShadowMaterial();
// Shows a sprite, unlit and with nothing behind it, on a decal part.
MaterialRef PrintOf(std::string_view sprite, Color color);

// Stands a flat model up so that its top faces the camera, rolled anticlockwise on screen.
Quat FacingViewer(float roll = 0);
// A move that changes nothing on screen but what is in front of what.
Vec3 TowardsViewer(float distance);
// The part of a circle round a pile that the camera can see.
Outline FrontArc(float radius);

SceneObject& AddModel(SceneObject& parent, std::string name, MeshRef mesh,
                      std::vector<MaterialRef> materials);
// A child whose axes are the world's while its parent has that rotation, so that it can be modelled as it is
// seen.
SceneObject& AddLevelFrame(SceneObject& parent, Quat parentRotation, Vec3 offset);

// A soft shadow round something that stands on the table at that depth, as a new part.
void AddDropShadow(MeshBuilder& builder, int materialSlot, const Outline& footprint, float z);

}  // namespace tuppence
