#pragma once

#include <span>

#include "game/board/tabletop.h"

// What a tap or the coin picker may take, as plain questions about the position. The tap rules, the picker
// and the test for a dead board ask the same ones, so that they cannot drift apart.
namespace tuppence {

// A closed shutter, a padlock, or the chains on an anchor.
bool IsHeldFast(const Coin& coin);
// The other end of a tapped rope goes along only from the top of its pile, free of ice, of holds and of
// glass.
bool MayFollowItsRope(const Coin& partner);
// The runs that a departing coin's rope may bring along: the top runs of the piles whose top coin could
// follow a rope. Taken before a move or a pick changes anything, so that a partner is judged as the tapped
// coin is, whatever the move then does to shutters, ice and chains.
Coins RunsFreeToFollow(const Tabletop& board);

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
