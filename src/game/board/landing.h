#pragma once

#include "game/board/coin.h"

namespace tuppence {

inline constexpr float kCoinAnimDuration = 0.3f;
// Of a coin that has left the board.
inline constexpr float kLandedScale = 0.9f;

// Both fly the coin in an arc to its place under its present parent.
void LandInHolder(Coin& coin);
// Afterwards the coin tumbles freely.
void LandInBin(Coin& coin);

// Undoes LandInBin: the coin lies at its old height on its pile again.
void ReturnFromBin(Coin& coin);

}  // namespace tuppence
