#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "game/board/coin.h"

namespace tuppence {

// Most coins show nothing but the front of their edge, and drawing in software is bound by triangles.
class CoinRenderer final : public MeshRenderer {
 public:
  // A coin with another lying on it shows only the front of its edge, and the folded edge draws that as one
  // band reaching up to the other's foot.
  enum Part { kFrontEdge, kBackEdge, kRim, kFace, kLowerBevel, kLowerFace, kFoldedEdge };

  explicit CoinRenderer(Coin& coin);

  unsigned SkippedParts() const override;

 private:
  const Coin& coin_;  // on the same object
};

// Draws a tube or a shutter on a coin. Its lid is left out under another sleeve of the same kind.
class SleeveRenderer final : public MeshRenderer {
 public:
  enum Part { kWall, kLid };

  using MeshRenderer::MeshRenderer;

  void Awake() override { coin_ = object().GetInParent<Coin>(); }
  unsigned SkippedParts() const override;

 private:
  Handle<Coin> coin_;
};

Color ColorOf(CoinColor color);

}  // namespace tuppence
