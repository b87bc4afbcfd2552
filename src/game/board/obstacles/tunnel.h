#pragma once

#include <vector>

#include "engine/graphics/animator.h"
#include "engine/ui/text.h"
#include "game/board/cell.h"

namespace tuppence {

// Feeds its pile from below with the next run of its queue, each time a run leaves that pile.
class Tunnel : public Component {
 public:
  const std::vector<CoinColor>& tunnelCoins() const { return tunnelCoins_; }
  void SetTunnelCoins(std::vector<CoinColor> queue);

  int GetTunnelCoinGroupCount() const;
  // After its last run the tunnel goes.
  void SpawnNextBatch();

  Handle<Animator> animator;  // with the trigger "Remove"
  Handle<Text> tunnelText;
  Handle<Cell> ownerCell;

 private:
  std::vector<CoinColor> tunnelCoins_;  // the first comes out first
};

}  // namespace tuppence
