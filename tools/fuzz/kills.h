#pragma once

#include <cstdint>

namespace tuppence::fuzz {

// Starts a shopper and a designer by turns, each in a process of its own, and sends SIGKILL at a random
// moment. Throws unless the game starts again, every payment has its goods, and every level file is whole.
void KillRepeatedly(std::uint32_t seed, long kills);

}  // namespace tuppence::fuzz
