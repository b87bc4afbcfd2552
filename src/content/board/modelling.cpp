/*
 * Holds the materials, rotations and small builders that the board's models share. FacingViewer
 * sets the camera's tilt for them all, and TowardsViewer follows from it.
 */
#include "content/board/modelling.h"

namespace tuppence {
namespace {

MaterialRef MakeMatte() { return Share({.gloss = 0.12f}); }
MaterialRef MakeGlossy() { return Share({.gloss = 0.6f}); }
MaterialRef MakeDropShadow() {
  return Share({.shading = Material::Shading::Unlit, .color = kInk.WithAlpha(0.5f)});
}

}  // namespace

MaterialRef Matte() { return Shared<MakeMatte>(); }
MaterialRef Glossy() { return Shared<MakeGlossy>(); }
MaterialRef DropShadowMaterial() { return Shared<MakeDropShadow>(); }

MaterialRef PrintOf(std::string_view sprite, Color color) {
  return Share(
      {.shading = Material::Shading::Unlit, .color = kClear, .decal = Sprite(sprite), .decalColor = color});
}

Quat FacingViewer(float roll) { return Euler(-kCameraTilt, 0, roll); }

// One unit comes to about (0, -0.57, -0.82), nearer the player and up. The picture keeps its place
// because the camera is orthographic.
Vec3 TowardsViewer(float distance) { return FacingViewer() * Vec3(0, 0, -distance); }

Outline FrontArc(float radius) { return Outlines::Arc(radius, kFront - 105, kFront + 105, 14); }

SceneObject& AddModel(SceneObject& parent, std::string name, MeshRef mesh,
                      std::vector<MaterialRef> materials) {
  SceneObject& model = parent.AddChild(std::move(name));
  model.Add<MeshRenderer>(std::move(mesh), std::move(materials));
  return model;
}

SceneObject& AddLevelFrame(SceneObject& parent, Quat parentRotation, Vec3 offset) {
  const Quat undo = glm::inverse(parentRotation);
  // The offset is turned back too, since a local position is rotated by the parent.
  return parent.AddChild("Frame").SetLocalRotation(undo).SetLocalPosition(undo * offset);
}

void AddDropShadow(MeshBuilder& builder, int materialSlot, const Outline& footprint, float z) {
  // White leaves the colour to the material. The builder stays on this part and place, so add the
  // shadow last.
  builder.Part(materialSlot).At({0.03f, -0.07f, z}).Paint(kWhite);
  builder.Sweep(footprint,
                {{0.16f, 0, kWhite.WithAlpha(0)}, {0.03f, 0, kWhite.WithAlpha(0.8f)}, {-0.14f, 0}});
}

}  // namespace tuppence
