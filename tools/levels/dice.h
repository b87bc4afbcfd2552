#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace tuppence::level_tools {

// Seeded choices that are the same with every compiler, which the standard distributions are not.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  int Below(int count) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }
  int Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
  bool Percent(int chance) { return Below(100) < chance; }

  auto Pick(const auto& items) { return items[Below(static_cast<int>(std::size(items)))]; }

  void Shuffle(auto& items) {
    for (int left = static_cast<int>(std::size(items)); left > 1; --left) {
      std::swap(items[left - 1], items[Below(left)]);
    }
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace tuppence::level_tools
