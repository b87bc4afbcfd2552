#include "fuzz/coverage.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

// This runs at every branch, so it is kept free of checks.
#define TUPPENCE_HOT __attribute__((no_sanitize("address", "undefined"), optimize("O2")))

namespace tuppence::fuzz::Coverage {
namespace {

constexpr std::uintptr_t kSlots = 1 << 17;

// A branch is a pair of blocks, hashed to a slot.
std::uint8_t hits[kSlots];
std::uint8_t magnitudesSeen[kSlots];  // one bit for each power of two
std::uintptr_t lastBlock;

}  // namespace

// The compiler calls this at the start of each block.
extern "C" TUPPENCE_HOT void __sanitizer_cov_trace_pc() {
  // From a fixed place in the program, so that it is the same wherever that is loaded.
  const std::uintptr_t offset =
      reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<std::uintptr_t>(hits);
  const std::uintptr_t block = offset * 0x9E3779B1 >> 12;
  std::uint8_t& count = hits[(block ^ lastBlock) % kSlots];
  count += count < UINT8_MAX;
  lastBlock = block >> 1;
}

TUPPENCE_HOT bool TakeNews() {
  bool isNew = false;
  for (std::uintptr_t slot = 0; slot < kSlots; ++slot) {
    if (hits[slot] == 0) continue;
    const std::uint8_t magnitude = std::bit_floor(std::exchange(hits[slot], 0));
    isNew |= (magnitudesSeen[slot] & magnitude) == 0;
    magnitudesSeen[slot] |= magnitude;
  }
  return isNew;
}

int branchCount() { return static_cast<int>(kSlots - std::ranges::count(magnitudesSeen, 0)); }

}  // namespace tuppence::fuzz::Coverage
