#pragma once

#include <cstdint>

namespace tuppence::fuzz {

// Plays one installation after another, each made from the next seed, until that many frames have run. Every
// fourth is the editor. Throws at the first caught error, dead end or impossible stock.
void PlayAtRandom(std::uint32_t firstSeed, long frames);

}  // namespace tuppence::fuzz
