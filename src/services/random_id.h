#pragma once

#include <string>
#include <string_view>

namespace tuppence::services {

// A new identifier in the 8-4-4-4-12 form. It is drawn from the run's seed, the device, the clock and the
// purpose, so that a simulated run repeats and the game's own random source is left alone.
std::string NewRandomId(std::string_view purpose);

// The identifier kept under that preference key, made on first use.
std::string StoredRandomId(std::string_view key);

}  // namespace tuppence::services
