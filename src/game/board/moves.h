#pragma once

#include <span>

#include "game/board/tabletop.h"

// What a tap or the coin picker may take, as plain questions about the position. The tap rules, the picker
// and the test for a dead board ask the same ones, so that they cannot drift apart.
namespace tuppence {

// A closed shutter, a padlock, or the chains on an anchor.
bool IsHeldFast(const Coin& coin);
// A departing coin's rope brings its partner's run along only when that run is the top of its pile and a tap
// could take it there: free of glass, of holds and of ice. Otherwise the rope only tears.
bool MayBeBroughtAlong(const Coin& partner);
// The other end of a tapped rope goes along only from the top of its pile, as above.
bool MayFollowItsRope(const Coin& partner);

// What stops a tap on this top coin for its links, or none: a rope partner that may not follow, or a key or
// padlock that is not yet plain.
const Coin* RopeInTheWay(const Tabletop& board, const Coin& top);
const Coin* KeyInTheWay(const Tabletop& board, const Coin& top);
// A tap on the cell would be a move rather than a refusal.
bool IsMove(const Tabletop& board, const Cell& cell);

// The picker takes a run whole, so every coin of it must be free to go: none padlocked or a held anchor, each
// rope partner free to follow as a tap would let it and of a kind that the picker takes, and each key free to
// open its padlock as a tap would let it. Returns what holds the run back, or none.
const Coin* WhatHoldsPickBack(const Tabletop& board, const Coins& run);
// What the armed picker may take: coins of these colours that a plain tap cannot reach.
Coins PickableCoins(const Tabletop& board, std::span<const CoinColor> wanted);

}  // namespace tuppence
