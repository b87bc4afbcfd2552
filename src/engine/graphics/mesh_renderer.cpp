/*
 * Gives a renderer its own material on demand and keeps its blend weights, which take up room only
 * once they are set.
 */
#include "engine/graphics/mesh_renderer.h"

namespace tuppence {

Material& MeshRenderer::OwnMaterial(int slot) {
  MaterialRef& material = materials.at(slot);
  // Once copied, the material has one holder, so later calls return the same one.
  if (material.use_count() > 1) material = Share(*material);
  return *material;
}

float MeshRenderer::blendShapeWeight(int shape) const {
  return shape < std::ssize(blendWeights_) ? blendWeights_[shape] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int shape, float weight) {
  // Skipped shapes are filled in with weight 0.
  if (shape >= std::ssize(blendWeights_)) blendWeights_.resize(shape + 1);
  blendWeights_[shape] = weight;
}

}  // namespace tuppence
