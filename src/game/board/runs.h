#pragma once

#include "game/board/cell.h"

// A run, or group, is an unbroken stretch of one colour in a pile. It goes by colour alone, never crosses a
// glass panel, and never holds a coin that lies in the bin.
namespace tuppence {

// Top first.
Coins GetTopCoinGroup(const Cell& cell);
// Lowest first.
Coins GetGroupOfCoin(const Coin& coin);

// The coin, or one above it in its run, is roped, padlocked or chained.
bool CoinBelongsToConnectedGroup(const Coin& coin);
// Glass or another colour lies over the coin's run.
bool IsCoinGroupInBetween(const Coin& coin);

// The cell's stretches of one type, whatever their colours; each lowest first, and the lowest stretch first.
std::vector<Coins> StretchesOfType(const Cell& cell, CoinType type);

}  // namespace tuppence
