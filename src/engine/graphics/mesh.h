#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace tuppence {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 0, -1};
  Vec2 uv{0};   // of the decal: 0..1 across it from its top left; outside that range there is no print
  Color color;  // baked shading or paint
};

// A band of a lathe about the z axis that is one row of triangles, though the surface that it shows bends.
// A software rasteriser pays for a thin triangle by the blocks of pixels it crosses, and a bend drawn with
// vertices makes two thin bands of one. The band stands upright at `radius` between the angles, from `foot`
// up to `top`. Each of its pixels shows the bent surface behind it: upright from the foot up to the `crease`,
// then sloping in by `inset` at the `brim`, and shaded as a sweep of those three points would be. Where the
// line of sight passes that surface by, the pixel is left to what lies behind. It is meant for a band that
// stands upright on the screen, seen from above more steeply than its slope, and whose top lies so little
// above the brim that no line of sight from it comes in over the brim: as a coin's, up to the foot of the
// next.
struct Fold {
  float radius = 0;
  float fromDegrees = 0, toDegrees = 0;           // as outlines count them, at most half a turn apart
  float foot = 0, crease = 0, brim = 0, top = 0;  // depths, towards -z
  float inset = 0;
  std::array<Vec2, 3> normals{};  // at the foot, the crease and the brim: outward and along z
  std::array<Color, 3> paints{};
};

// A triangle a, b, c is seen from the side that cross(b - a, c - a) points to, and only from there.
struct Mesh : Object {
  // A range of `indices` that is drawn with one of the renderer's materials.
  struct Part {
    int firstIndex = 0;
    int indexCount = 0;
    int materialSlot = 0;
    bool showsDecal = false;
    std::optional<Fold> fold;
  };

  // How far each vertex moves at weight 100.
  using BlendShape = std::vector<Vec3>;

  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  std::vector<Part> parts;
  std::vector<BlendShape> blendShapes;
  int version = 0;  // raise it after a change, so that the renderer uploads the mesh again

  Bounds bounds() const;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace tuppence
