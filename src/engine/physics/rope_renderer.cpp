/*
 * Turns the particles of a rope into triangles when they or the object have moved. Each update
 * compares the rope's version and the object's matrix with those of the last build, and a
 * difference refills the one shared mesh: the runs between tears are appended, lifted, then taken
 * from world space into the object's.
 */
#include "engine/physics/rope_renderer.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/physics/rope_mesh.h"
#include "engine/scene/scene_object.h"

namespace tuppence {
namespace {

constexpr float kLiftRamp = 0.9f;  // how far from an end, across the view, the lift is complete

Vec3 ViewDirection() {
  return (Camera::main ? Camera::main->object().rotation() : kNoRotation) * Vec3(0, 0, 1);
}

void MoveInto(const SceneObject& object, Mesh& mesh) {
  if (object.worldMatrix() == Mat4(1)) return;
  const Mat4 toLocal = glm::inverse(object.worldMatrix());
  const Quat turn = glm::inverse(object.rotation());
  for (Vertex& vertex : mesh.vertices) {
    vertex.position = TransformPoint(toLocal, vertex.position);
    vertex.normal = turn * vertex.normal;
  }
}

}  // namespace

void RopeRenderer::Start() {
  body_ = object().Get<RopeBody>();
  Handle(object().Get<MeshRenderer>())->mesh = mesh_;
}

void RopeRenderer::LateUpdate() {
  // Both remembered values start out as an unstepped rope on an unmoved object has them, so
  // nothing is built before one changes.
  if (!body_ || (body_->version() == builtVersion_ && object().worldMatrix() == builtPlace_)) return;
  builtVersion_ = body_->version();
  builtPlace_ = object().worldMatrix();
  Rebuild();
}

void RopeRenderer::Rebuild() {
  mesh_->vertices.clear();
  mesh_->indices.clear();
  const Vec3 view = ViewDirection();
  const int elements = body_->elementCount();
  const auto append = style_ == Style::Rope ? AppendRope : AppendChain;
  for (int first = 0, last = 0; last <= elements; ++last) {
    // Goes one past the last element to close the final strand. With 14 elements and element 5
    // torn, the strands have 5 and 8 elements, so 6 and 9 particles.
    if (last < elements && !body_->isTorn(last)) continue;
    if (const int count = last - first; count > 0) {
      const float length = body_->restLength() * static_cast<float>(count) / static_cast<float>(elements);
      append(*mesh_, {body_->particles().subspan(first, count + 1), length, body_->thickness(), view});
    }
    first = last + 1;
  }
  Lift(view);
  // Comes after the lift, which measures against particles in world space.
  MoveInto(object(), *mesh_);
  mesh_->parts.assign(1, {.indexCount = static_cast<int>(mesh_->indices.size())});
  ++mesh_->version;
}

// The lift depends on the place on screen alone, so the rope's own parts keep their order in depth.
void RopeRenderer::Lift(Vec3 view) {
  const auto squaredAcross = [view](Vec3 offset) {
    const float depth = glm::dot(offset, view);
    return glm::dot(offset, offset) - depth * depth;
  };
  const std::span<const Vec3> particles = body_->particles();
  for (Vertex& vertex : mesh_->vertices) {
    const float fromEnds = std::min(squaredAcross(vertex.position - particles.front()),
                                    squaredAcross(vertex.position - particles.back()));
    // Falls from 1 at an end to 0 where the ramp is complete: 0.45 away it is 0.75, which leaves 1
    // - 0.5625 = 0.4375 of the lift.
    const float lacking = std::max(1 - fromEnds / (kLiftRamp * kLiftRamp), 0.f);
    vertex.position -= view * (lift * (1 - lacking * lacking));  // levels off without a crease
  }
}

}  // namespace tuppence
