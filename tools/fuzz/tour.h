#pragma once

#include "fuzz/rig.h"

namespace tuppence::fuzz {

// The progress with which the tour sees the most.
void StoreSeasonedPlayer();

// Launches, and goes wherever a remote or stored value is read, as far as the purse allows: the first level,
// quick taps, a booster, a loss, keep playing, a win, both kinds of advert and the shop. Throws unless play
// goes on after it.
void TakeTour(Rig& game);

}  // namespace tuppence::fuzz
