#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/outline.h"

namespace tuppence {

// A point of a cross-section: how far outside the outline it lies, and at what depth.
struct ProfilePoint {
  float offset;
  float z;
  Color paint = kWhite;
};

// Runs up the outside (towards -z) and then inwards. Corners are shaded round; give a point twice for a
// crease.
using Profile = std::vector<ProfilePoint>;

// Puts a mesh together from simple shapes. Shapes are described lying in the xy plane with their top towards
// -z; the part, place and paint that were set last apply to each.
class MeshBuilder {
 public:
  MeshBuilder& Part(int materialSlot);
  // A part whose faces show the material's decal, at that size and centred on the origin of their place.
  MeshBuilder& DecalPart(int materialSlot, Vec2 decalSize);
  MeshBuilder& At(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1));
  MeshBuilder& Paint(Color paint);

  // The surface that the profile leaves as it travels along the outline. Along a circle, this is a lathe.
  MeshBuilder& Sweep(const Outline& outline, const Profile& profile);
  // A lathe about the z axis, of `radius` and between the angles, whose profile bends once: its foot, its
  // crease and its brim. The foot and the crease lie on the radius. It is drawn as one band reaching up to
  // `top`; see Fold. It needs a part of its own, and At must leave it where it is.
  MeshBuilder& FoldedLathe(float radius, float fromDegrees, float toDegrees, int segments,
                           const Profile& profile, float top);
  // Fills a closed convex outline, as grown by the point's offset.
  MeshBuilder& Face(const Outline& outline, ProfilePoint level);
  MeshBuilder& Quad(Vec2 size);
  // A closed convex outline with thickness and bevelled edges, centred on z = 0.
  MeshBuilder& Slab(const Outline& outline, float thickness, float bevel);
  MeshBuilder& RoundedBox(Vec3 size, float bevel);
  // Open at its ends.
  MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides);
  // A tube along an outline.
  MeshBuilder& Wire(const Outline& outline, float radius, int sides);

  // Moves what has been built so far, and nothing that follows.
  MeshBuilder& BlendShape(const std::function<Vec3(Vec3 position)>& shift);

  // Call it once, last.
  MeshRef Build();

 private:
  int AddVertex(Vec3 position, Vec3 normal, Color paint);
  void AddTriangle(int a, int b, int c);
  // Joins two rows of `count` vertices.
  void AddStrip(int firstRow, int secondRow, int count);
  void Fill(const Outline& outline, ProfilePoint level, Vec3 normal);

  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  Color paint_;
  Vec2 decalSize_{1};
};

}  // namespace tuppence
