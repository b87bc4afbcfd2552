/*
 * Keeps a queue of coin colours and pushes its next run into the pile. Refill records a debt and
 * PayWhatIsDue settles it, so runs held back by glass add up and come out together later. The text
 * shows the runs left, not the coins.
 */
#include "game/board/obstacles/tunnel.h"

#include <algorithm>

namespace tuppence {
namespace {

constexpr float kRemovalDuration = 0.48f;

}  // namespace

void Tunnel::SetTunnelCoins(std::vector<CoinColor> queue) {
  tunnelCoins_ = std::move(queue);
  tunnelText->SetText(std::to_string(GetTunnelCoinGroupCount()));
}

int Tunnel::GetTunnelCoinGroupCount() const {
  int runs = 0;
  // The first coin always opens a run, and later ones do where the colour changes: red, red, blue,
  // red makes 3.
  for (std::size_t i = 0; i < tunnelCoins_.size(); ++i)
    runs += i == 0 || tunnelCoins_[i] != tunnelCoins_[i - 1];
  return runs;
}

void Tunnel::Refill() {
  ++runsDue_;
  PayWhatIsDue();
}

void Tunnel::PayWhatIsDue() {
  if (!ownerCell->glassPanels.empty()) return;
  // The last run removes the tunnel.
  for (; runsDue_ > 0 && ownerCell->tunnel.get() == this; --runsDue_) SpawnNextBatch();
}

void Tunnel::SpawnNextBatch() {
  if (tunnelCoins_.empty()) return;
  const CoinColor color = tunnelCoins_.front();
  auto next = tunnelCoins_.begin();
  for (; next != tunnelCoins_.end() && *next == color; ++next) ownerCell->InsertCoin(color, CoinType::Normal);
  SetTunnelCoins({next, tunnelCoins_.end()});
  if (!tunnelCoins_.empty()) return;

  animator->SetTrigger("Remove");
  // Clearing the cell's handle ends the loop in PayWhatIsDue at once, while the object lives on
  // for its closing animation.
  ownerCell->tunnel = nullptr;
  DestroyAfter(object(), kRemovalDuration);
}

}  // namespace tuppence
