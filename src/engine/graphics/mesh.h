#pragma once

#include <cstdint>
#include <memory>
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

// A triangle a, b, c is seen from the side that cross(b - a, c - a) points to, and only from there.
struct Mesh : Object {
  // A range of `indices` that is drawn with one of the renderer's materials.
  struct Part {
    int firstIndex = 0;
    int indexCount = 0;
    int materialSlot = 0;
    bool showsDecal = false;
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
