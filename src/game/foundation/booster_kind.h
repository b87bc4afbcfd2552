#pragma once

#include <string_view>

#include "game/foundation/booster_type.h"

namespace tuppence {

// What a booster is called and what it costs.
struct BoosterKind {
  static const BoosterKind& Of(BoosterType type);

  // The free one that comes with the unlock has been taken. It is stored.
  bool isClaimed() const;
  void MarkClaimed() const;
  void ReportUsed() const;
  void ReportBought(int paid) const;

  std::string_view id;    // as in BoosterType
  std::string_view name;  // for analytics and stored keys
  std::string_view title;
  int (*price)();  // in coins, for a pack
};

}  // namespace tuppence
