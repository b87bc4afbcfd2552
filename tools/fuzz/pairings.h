#pragma once

#include <cstdint>
#include <string_view>

namespace tuppence::fuzz {

// Plays boards that put two obstacles together, or an obstacle with a booster or a popup, with random and
// greedy taps, and checks the board's invariants after every frame (board_watch.h). The words of `options`
// name invariants or checks to leave out, and a number among them is the first board. Boards are played a
// fixed number to a launch, which carries the player's state from one to the next, so a launch is played
// again as it ran from its first board. Throws at the first broken invariant.
void PlayPairings(std::uint32_t seed, long boards, std::string_view options);

}  // namespace tuppence::fuzz
