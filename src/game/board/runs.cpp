/*
 * Finds the runs that the rules of play work on. GetGroupOfCoin grows a run outwards from one coin
 * for as long as Joined holds between neighbours, and the questions about ropes, locks and the top
 * of a pile build on it.
 */
#include "game/board/runs.h"

#include <algorithm>

#include "game/board/obstacles/glass_queries.h"

namespace tuppence {
namespace {

bool Joined(const Coin& lower, const Coin& upper) {
  return lower.color == upper.color && !lower.inBin && !upper.inBin && !LiesOnGlass(upper);
}

}  // namespace

Coins GetGroupOfCoin(const Coin& coin) {
  if (coin.inBin) return {};
  const auto& pile = coin.ownerCell->coins;
  // The coin must be in its owner's pile: the search has no branch for a miss, and the next line
  // steps past the result.
  auto first = std::ranges::find(pile, coin.id(), &Handle<Coin>::id);
  auto end = first + 1;
  while (first != pile.begin() && Joined(*first[-1], *first[0])) --first;
  while (end != pile.end() && Joined(*end[-1], *end[0])) ++end;

  Coins group;
  for (; first != end; ++first) group.push_back(first->get());
  return group;
}

Coins GetTopCoinGroup(const Cell& cell) {
  if (cell.coins.empty()) return {};
  Coins group = GetGroupOfCoin(*cell.topCoin());
  std::ranges::reverse(group);
  return group;
}

bool CoinBelongsToConnectedGroup(const Coin& coin) {
  return std::ranges::any_of(GetGroupOfCoin(coin), [&](const Coin* other) {
    // Coins lower in the run do not count, since they do not lie over this one.
    return other->index >= coin.index && (other->connectionIndex != 0 || other->isLocked || other->isChained);
  });
}

bool IsCoinGroupInBetween(const Coin& coin) {
  const auto coversIt = [&](Handle<Coin> other) {
    return other->index > coin.index && other->color != coin.color;
  };
  return IsGlassPanelJustAboveGroup(coin) || IsAnyGlassPanelOnTop(coin) ||
         std::ranges::any_of(coin.ownerCell->coins, coversIt);
}

std::vector<Coins> StretchesOfType(const Cell& cell, CoinType type) {
  std::vector<Coins> stretches;
  for (Coin* coin : cell.GetCoinListOfType(type)) {
    // Relies on the list running upwards. Indices 1, 2, 5 give {1, 2} and {5}, because 5 is more
    // than 2 + 1.
    if (stretches.empty() || coin->index > stretches.back().back()->index + 1) stretches.emplace_back();
    stretches.back().push_back(coin);
  }
  return stretches;
}

}  // namespace tuppence
