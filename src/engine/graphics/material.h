#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"

namespace tuppence {

struct Material {
  enum class Shading { Lit, Unlit, Glass };

  Shading shading = Shading::Lit;
  Color color;         // multiplies the vertex colours; an alpha below 1 makes the surface see-through
  float gloss = 0.4f;  // the strength of the highlight

  // Printed, in `decalColor`, on the parts of a mesh that show decals.
  Sprite decal;
  Color decalColor;

  bool emissionOn = false;
  Color emissionColor = kBlack;

  // Glass is see-through by `glassAlpha`, with streaks of light that `lightOffset` shifts along x.
  float glassAlpha = 1;
  float lightOffset = 0;
};

// Renderers share a material, so that a change to it shows on all of them.
using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef Share(const Material& material) { return std::make_shared<Material>(material); }

}  // namespace tuppence
