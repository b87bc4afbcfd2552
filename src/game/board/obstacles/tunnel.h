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
  // Owes its pile the next run, and pays what it owes unless a glass panel stands over the pile: a run pushed
  // in from below would lift covered coins above the panel. After its last run the tunnel goes.
  void Refill();
  // Pays what it owes once no panel stands over the pile any more.
  void PayWhatIsDue();

  Handle<Animator> animator;  // with the trigger "Remove"
  Handle<Text> tunnelText;
  Handle<Cell> ownerCell;

 private:
  void SpawnNextBatch();

  std::vector<CoinColor> tunnelCoins_;  // the first comes out first
  int runsDue_ = 0;
};

}  // namespace tuppence
