#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "game/board/coin.h"

namespace tuppence {

// Most coins show nothing but the front of their edge, and drawing in software is bound by triangles.
class CoinRenderer final : public MeshRenderer {
 public:
  enum Part { kFrontEdge, kBackEdge, kRim, kFace, kLowerBevel, kLowerFace };

  explicit CoinRenderer(Coin& coin);

  unsigned SkippedParts() const override;

 private:
  bool IsCovered() const;

  const Coin& coin_;  // on the same object
};

Color ColorOf(CoinColor color);

}  // namespace tuppence
