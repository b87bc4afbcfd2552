#pragma once

#include <cstdint>

#include "game/foundation/booster_type.h"

namespace tuppence {

enum class Goods { Coins, Lives, ExtraBuffers, DoubleHolders, CoinPickers };

inline Goods GoodsOf(BoosterType type) {
  return static_cast<Goods>(static_cast<int>(Goods::ExtraBuffers) + static_cast<int>(type));
}

// Something that the player has paid for or earned, but that only counts once its flight has landed. It is
// stored from the frame in which it is incurred, and credited exactly once: by Pay, or by PayAll, which Level
// calls when the application pauses, when the scene ends, and at its start, for a run that was killed.
// Copies name the same debt.
class Debt {
 public:
  [[nodiscard]] static Debt Incur(Goods goods, int amount);
  static int Outstanding(Goods goods);
  static void PayAll();
  // As if every flight of these goods had landed.
  static void PayAll(Goods goods);

  void Pay() const;

 private:
  Debt(std::uint64_t number, Goods goods, int amount) : number_(number), goods_(goods), amount_(amount) {}

  std::uint64_t number_;
  Goods goods_;
  int amount_;
};

// Takes the price from the balance, counting the coins still on their way to it, which land in it at once.
// False, and nothing taken, when the player cannot afford it.
[[nodiscard]] bool SpendCoins(int price);

}  // namespace tuppence
