#pragma once

#include <vector>

#include "engine/core/tracked.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace tuppence {

// Draws a mesh at its object. Opaque renderers that share a mesh are drawn together, whatever their colours.
class MeshRenderer : public Component, public Tracked<MeshRenderer> {
 public:
  MeshRenderer(MeshRef mesh, std::vector<MaterialRef> materials)
      : mesh(std::move(mesh)), materials(std::move(materials)) {}
  MeshRenderer(MeshRef mesh, MaterialRef material)
      : MeshRenderer(std::move(mesh), std::vector{std::move(material)}) {}

  // The slot's material, copied first if others share it, so that a change shows on this renderer alone.
  Material& OwnMaterial(int slot = 0);

  // 0 to 100, and beyond to exaggerate.
  float blendShapeWeight(int shape) const;
  void SetBlendShapeWeight(int shape, float weight);

  // The parts to leave out of the picture that is being drawn. A run without a screen never asks.
  virtual unsigned SkippedParts() const { return hiddenParts; }

  MeshRef mesh;
  std::vector<MaterialRef> materials;
  int sortingOrder = 0;      // see-through parts are drawn by rising order, and then from far to near
  unsigned hiddenParts = 0;  // bit n skips part n, such as a face that is known to be covered
  // Stands behind all that moves and seldom changes, such as a table: drawn with the background, whose
  // picture a frame may then reuse.
  bool backdrop = false;

 private:
  std::vector<float> blendWeights_;
};

}  // namespace tuppence
