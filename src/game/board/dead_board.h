#pragma once

#include "game/board/board.h"

namespace tuppence {

// Nothing that the player may do can change the board any more: no tap is a move, no booster would take or
// pull a coin, and nothing is on its way that could open a move, such as a key flying to its padlock or a box
// that is full. The extra slot and the hammers only open holders, and no tap depends on those.
bool IsDeadBoard(const Board& board);

}  // namespace tuppence
