#pragma once

#include <span>

#include "engine/graphics/mesh.h"

namespace tuppence {

// An unbroken run of a rope's particles, to be clothed in triangles.
struct Strand {
  std::span<const Vec3> particles;  // at least two
  float restLength;                 // the pattern is laid out on this, so it does not crawl as the rope moves
  float thickness;
  Vec3 view;  // the direction in which it is seen
};

// A tube of twisted plies with a dark outline.
void AppendRope(Mesh& mesh, const Strand& strand);
// Oval links, each a quarter turn from the last.
void AppendChain(Mesh& mesh, const Strand& strand);

}  // namespace tuppence
