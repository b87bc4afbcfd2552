#pragma once

#include "fuzz/rig.h"

// What a patient player without money does to get on with the game.
namespace tuppence::fuzz {

// Leaves one screen after another until the board is in view.
void ReturnToBoard(Rig& game);

// From wherever the game or the editor stands, gets a board to take a tap. Throws at a dead end.
void RequirePlayGoesOn(Rig& game);

}  // namespace tuppence::fuzz
