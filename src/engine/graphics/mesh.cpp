/*
 * Measures the box around a mesh's vertices at rest, without any blend shape.
 */
#include "engine/graphics/mesh.h"

namespace tuppence {

Bounds Mesh::bounds() const {
  if (vertices.empty()) return {};
  // Starts on a vertex, because a box from zero would take in the origin.
  Bounds box{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) box.Encapsulate(vertex.position);
  return box;
}

}  // namespace tuppence
