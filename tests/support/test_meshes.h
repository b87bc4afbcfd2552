/*
 * Builds a square mesh of one part and places meshes in the scene on objects of their own.
 */
#pragma once

#include <memory>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tuppence {

// Two units across, facing -z, with the decal all over it.
inline std::shared_ptr<Mesh> SquareMesh() {
  auto mesh = std::make_shared<Mesh>();
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    // The uv runs downwards while y runs upwards: corner (-1, 1) gets (0, 0) and corner (1, -1)
    // gets (1, 1).
    mesh->vertices.push_back({.position = Vec3(corner, 0), .uv = Vec2(1 + corner.x, 1 - corner.y) / 2.f});
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->parts = {{.indexCount = 6, .showsDecal = true}};
  return mesh;
}

inline MeshRenderer& Place(MeshRef mesh, Vec3 position, Material material = {}) {
  return SceneObject::Create("Mesh").SetPosition(position).Add<MeshRenderer>(std::move(mesh),
                                                                             Share(material));
}

}  // namespace tuppence
