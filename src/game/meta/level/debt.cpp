/*
 * Keeps two records of what is owed: a stored total for each of the goods, and a map in memory of
 * the debts incurred since launch. Incur enters a debt in both. Pay and PayAll strike debts from
 * the map first, then lower the total and hand the goods over through Credit. Pay credits only if
 * its number was still in the map, so a flight that lands after PayAll adds nothing.
 */
#include "game/meta/level/debt.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "engine/core/global.h"
#include "engine/core/saturating.h"
#include "engine/io/prefs.h"
#include "game/foundation/current_game.h"

namespace tuppence {
namespace {

// By Goods. Only the totals are stored, as nobody holds a single debt after a relaunch.
constexpr std::array<std::string_view, 5> kKeys{"owedMoney", "owedLives", "owedExtraBuffer",
                                                "owedDoubleHolder", "owedCoinPicker"};

struct Ledger {
  std::uint64_t lastNumber = 0;
  std::map<std::uint64_t, Goods> unpaid;
};

void ChangeOutstanding(Goods goods, std::int64_t change) {
  const std::string_view key = kKeys[static_cast<int>(goods)];
  // Summed in 64 bits and capped, so 2147483647 owed plus 50 stays at 2147483647 instead of
  // wrapping to a negative total.
  const auto total =
      std::min<std::int64_t>(Debt::Outstanding(goods) + change, std::numeric_limits<int>::max());
  if (total > 0) {
    Prefs::Set(key, static_cast<int>(total));
  } else {
    Prefs::DeleteKey(key);
  }
}

void Credit(Goods goods, int amount) {
  ChangeOutstanding(goods, -std::int64_t{amount});
  if (goods == Goods::Coins) {
    CurrentGame::ChangeMoney(amount);
  } else if (goods == Goods::Lives) {
    CurrentGame::SetLives(SaturatingSum(CurrentGame::lives(), amount));
  } else {
    // The reverse of GoodsOf: CoinPickers is 4 and ExtraBuffers 2, which gives booster type 2.
    const int type = static_cast<int>(goods) - static_cast<int>(Goods::ExtraBuffers);
    CurrentGame::ChangeBoosterCount(static_cast<BoosterType>(type), amount);
  }
}

}  // namespace

Debt Debt::Incur(Goods goods, int amount) {
  amount = std::max(amount, 0);  // rewards come from remote settings
  Ledger& ledger = Global<Ledger>();
  ledger.unpaid.emplace(++ledger.lastNumber, goods);
  ChangeOutstanding(goods, amount);
  return {ledger.lastNumber, goods, amount};
}

int Debt::Outstanding(Goods goods) { return std::max(Prefs::GetInt(kKeys[static_cast<int>(goods)]), 0); }

void Debt::Pay() const {
  if (Global<Ledger>().unpaid.erase(number_) > 0) Credit(goods_, amount_);
}

void Debt::PayAll() {
  for (std::size_t i = 0; i < kKeys.size(); ++i) PayAll(static_cast<Goods>(i));
}

void Debt::PayAll(Goods goods) {
  std::erase_if(Global<Ledger>().unpaid, [goods](const auto& debt) { return debt.second == goods; });
  // The amount comes from the stored total, not from the map, so it includes debts left by an
  // earlier run.
  if (const int amount = Outstanding(goods); amount > 0) Credit(goods, amount);
}

bool SpendCoins(int price) {
  // With 30 coins held, 50 owed and a price of 70, the debt is paid in first, making 80, and 10
  // remain.
  if (std::int64_t{CurrentGame::money()} + Debt::Outstanding(Goods::Coins) < price) return false;
  Debt::PayAll(Goods::Coins);
  CurrentGame::ChangeMoney(-price);
  return true;
}

}  // namespace tuppence
