#include "game/board/moves.h"

#include <algorithm>

#include "game/board/obstacles/glass_queries.h"
#include "game/board/runs.h"

namespace tuppence {
namespace {

bool IsOpenToPicker(const Coin& coin) {
  return coin.type != CoinType::Hidden && coin.type != CoinType::Ice && !coin.isShutterOn;
}

bool IsFreeTop(const Coin& coin) { return &coin == coin.ownerCell->topCoin() && !IsAnyGlassPanelOnTop(coin); }

// The picker makes no move. So a TNT partner stays, since a tap would have counted its fuse down first.
bool MayGoWithPick(const Coin& partner) {
  return MayFollowItsRope(partner) && IsOpenToPicker(partner) && partner.type != CoinType::Tnt;
}

bool Holds(const Coins& coins, const Coin* coin) { return std::ranges::count(coins, coin) > 0; }

}  // namespace

bool IsHeldFast(const Coin& coin) { return coin.isShutterOn || coin.isLocked || coin.isChained; }

bool MayFollowItsRope(const Coin& partner) {
  return IsFreeTop(partner) && partner.type != CoinType::Ice && !IsHeldFast(partner);
}

Coins RunsFreeToFollow(const Tabletop& board) {
  Coins runs;
  for (const Handle<Cell>& cell : board.boardCells) {
    const Coin* top = cell->topCoin();
    if (!top || top->inBin || !MayFollowItsRope(*top)) continue;
    const Coins run = GetTopCoinGroup(*cell);
    runs.insert(runs.end(), run.begin(), run.end());
  }
  return runs;
}

const Coin* RopeInTheWay(const Tabletop& board, const Coin& top) {
  const Coin* partner = board.RopePartnerOf(top);
  return partner && !MayFollowItsRope(*partner) ? partner : nullptr;
}

// The padlock is tested before the key, whatever the order of the cells: when both are in the way, the
// padlock's pile wobbles, which points to what has to be freed first.
const Coin* KeyInTheWay(const Tabletop& board, const Coin& top) {
  if (!top.isKey) return nullptr;
  for (const Coin* end : {static_cast<const Coin*>(board.KeyLockPartnerOf(top)), &top}) {
    if (end && end->type != CoinType::Normal) return end;
  }
  return nullptr;
}

bool IsMove(const Tabletop& board, const Cell& cell) {
  const Coin* top = cell.topCoin();
  if (!top || top->inBin || IsAnyGlassPanelOnTop(*top) || IsHeldFast(*top) || top->type == CoinType::Ice)
    return false;
  return !RopeInTheWay(board, *top) && !KeyInTheWay(board, *top);
}

const Coin* WhatHoldsPickBack(const Tabletop& board, const Coins& run) {
  for (const Coin* coin : run) {
    if (coin->isLocked || coin->isChained) return coin;
    const Coin* partner = board.RopePartnerOf(*coin);
    if (partner && !Holds(run, partner) && !MayGoWithPick(*partner)) return partner;
    if (const Coin* end = KeyInTheWay(board, *coin)) return end;
  }
  return nullptr;
}

Coins PickableCoins(const Tabletop& board, std::span<const CoinColor> wanted) {
  Coins pickable;
  const auto add = [&pickable](Coin* coin) {
    if (!Holds(pickable, coin)) pickable.push_back(coin);
  };
  for (Coin* coin : board.CoinsOnBoard()) {
    if (std::ranges::count(wanted, coin->color) == 0 || !IsOpenToPicker(*coin)) continue;
    const Coins group = GetGroupOfCoin(*coin);
    if (WhatHoldsPickBack(board, group)) continue;
    if (coin->connectionIndex != 0 && !IsFreeTop(*coin)) {
      // Judged by its highest coin, as any run is: a shutter or ice there holds the whole run back.
      if (IsOpenToPicker(*group.back())) {
        for (Coin* member : group) add(member);
      }
    } else if (IsCoinGroupInBetween(*coin) && !CoinBelongsToConnectedGroup(*coin)) {
      add(coin);
    }
  }
  return pickable;
}

}  // namespace tuppence
