#pragma once

#include <cstdint>

namespace tuppence::fuzz {

// Starts a shopper, a designer and a player by turns, each in a process of its own, and sends SIGKILL at a
// random moment. The player goes to a screen that holds a credit (a win's reward, an advert's, keep playing,
// a refill of lives, a pack of boosters) and takes it. Throws unless the game starts again, every payment has
// its goods, every level file is whole, and the player has kept what was paid for or won, paid once.
void KillRepeatedly(std::uint32_t seed, long kills);

}  // namespace tuppence::fuzz
