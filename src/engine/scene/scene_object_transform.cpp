/*
 * Stores each object's placement relative to its parent and derives the world placement on demand.
 * The setters mark the cached matrix stale here and below, and worldMatrix() rebuilds it at the
 * next read, parents first. Setters in world space convert to local values and go through the
 * local setters, so they share the same invalidation.
 */
#include <cmath>

#include "engine/scene/scene_object.h"

namespace tuppence {

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition_, position) != position) InvalidateMatrix();
  return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation_, rotation) != rotation) InvalidateMatrix();
  return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) InvalidateMatrix();
  return *this;
}

Quat SceneObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vec3 SceneObject::worldScale() const { return parent_ ? parent_->worldScale() * localScale_ : localScale_; }

SceneObject& SceneObject::SetPosition(Vec3 position) {
  // Under a parent scaled to nothing, the inverse gives zero and the object lands on the parent's
  // origin.
  return SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
  return SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

const Mat4& SceneObject::worldMatrix() const {
  if (matrixStale_) {
    Mat4 local = glm::mat4_cast(localRotation_);
    // Scaling the columns of the rotation applies the scale before the turn, along the object's
    // own axes.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vec4(localPosition_, 1);
    worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
    matrixStale_ = false;
  }
  return worldMatrix_;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  const glm::mat3 basis(worldMatrix());
  // A flattened basis has no inverse. The bound is on volume: a uniform scale of 1e-7 gives about
  // 1e-21 and counts as nothing.
  if (std::abs(glm::determinant(basis)) < 1e-20f) return Vec3(0);
  return glm::inverse(basis) * (world - position());
}

// Below a stale matrix every matrix is stale already.
void SceneObject::InvalidateMatrix() {
  // Stopping here relies on worldMatrix() refreshing the parent before it clears its own flag, so
  // no fresh matrix sits below a stale one.
  if (std::exchange(matrixStale_, true)) return;
  for (SceneObject* child : children_) child->InvalidateMatrix();
}

}  // namespace tuppence
