#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/graphics/texture.h"

namespace tuppence {

// A textured, tinted, unlit quadrilateral: what interface graphics and particles are drawn as.
struct Quad {
  // Bottom left, top left, top right, bottom right. A triangle repeats a corner.
  std::array<Vec3, 4> corners;
  std::array<Vec2, 4> uvs;
  Color color;
  Handle<Texture> texture;  // absent: plain colour
  bool additive = false;
  bool grey = false;           // drained of its colours
  bool opaqueTexture = false;  // wherever the quad samples it
  bool operator==(const Quad&) const = default;
};

// Drawn in order.
using QuadBatch = std::vector<Quad>;

}  // namespace tuppence
