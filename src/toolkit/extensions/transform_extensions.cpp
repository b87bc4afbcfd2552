/*
 * Empties an object of its children, and measures the meshes below an object in that object's own
 * space.
 */
#include "toolkit/extensions/transform_extensions.h"

#include "engine/graphics/mesh_renderer.h"

namespace tuppence::TransformExtensions {

void DestroyAllChildren(SceneObject& parent) {
  // Runs over a copy, because SetParent takes the child out of the list that children() gives.
  for (SceneObject* child : std::vector(parent.children())) {
    Destroy(*child);
    child->SetParent(nullptr);
  }
}

Bounds GetLocalBoundsForObject(const SceneObject& object) {
  Bounds bounds;
  for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh) continue;
    const Bounds own = renderer->mesh->bounds();
    // Each corner goes through world space, the one space that both objects share.
    for (const Vec3 corner : {own.min, own.max})
      bounds.Encapsulate(object.InverseTransformPoint(renderer->object().TransformPoint(corner)));
  }
  return bounds;
}

}  // namespace tuppence::TransformExtensions
