#pragma once

#include "game/board/links/chain_fittings.h"
#include "game/board/links/tether.h"

namespace tuppence {

// Holds an anchor coin down until the coin at its other end has left.
class Chain : public Tether {
 public:
  void DestroyAfterCut();

  Handle<CoinChainCover> startCover;

 protected:
  RopeBody& CreateBody(RopeBlueprint& blueprint) override;
};

}  // namespace tuppence
