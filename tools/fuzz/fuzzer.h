#pragma once

#include <cstdint>
#include <string_view>

namespace tuppence::fuzz {

// Each throws at the first finding, and leaves the input that it was trying in a file that it names at the
// start, so that a crash leaves it too.

// Runs the target's seeds and then that many mutations, breeding from those that reach new code.
void Fuzz(std::string_view target, std::uint32_t seed, long runs);

// Runs every hostile variant of the target's first seed.
void Sweep(std::string_view target);

void Replay(std::string_view target, std::string_view path);

}  // namespace tuppence::fuzz
