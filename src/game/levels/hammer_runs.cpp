/*
 * Finds where runs of hammer coins of one colour begin, by comparing each coin with the one read
 * before it.
 */
#include "game/levels/hammer_runs.h"

#include <algorithm>

namespace tuppence {

std::vector<CoinRef> HammerRunStarts(const std::vector<PileData>& piles) {
  std::vector<CoinRef> starts;
  // Lives outside the loop so that runs cross piles; its default has no hammer, so the first
  // hammer coin starts a run.
  CoinData previous;
  for (int cell = 0; cell < std::ssize(piles); ++cell) {
    const std::vector<CoinData>& coins = piles[cell].coins;
    // A pile skipped here does not break a run, whereas a coin without a hammer does.
    if (std::ranges::none_of(coins, &CoinData::hasHammer)) continue;
    for (int position = static_cast<int>(coins.size()) - 1; position >= 0; --position) {
      const CoinData& coin = coins[position];
      const bool continuesRun = previous.hasHammer && previous.color == coin.color;
      if (coin.hasHammer && !continuesRun) starts.push_back({cell, position});
      previous = coin;
    }
  }
  return starts;
}

}  // namespace tuppence
