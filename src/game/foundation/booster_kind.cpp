/*
 * Holds the fixed table of boosters, stores whether the free one was claimed, and reports use and
 * purchase to analytics. The name of a booster goes into both its stored key and its analytics
 * sources.
 */
#include "game/foundation/booster_kind.h"

#include <fmt/core.h>

#include <array>

#include "engine/io/prefs.h"
#include "game/foundation/mosk_analytics.h"
#include "game/foundation/mosk_remote_config.h"

namespace tuppence {
namespace {

// Of() indexes this by the enum's value, so the rows must follow the order of BoosterType. Prices
// are functions, called when needed.
constexpr std::array<BoosterKind, kBoosterTypeCount> kKinds{{
    {"ExtraBuffer", "extra_buffer", "EXTRA SLOT", MoskRemoteConfig::boosterExtraHolderPrice},
    {"DoubleHolder", "double_holder", "DOUBLE COIN HOLDER", MoskRemoteConfig::boosterDoubleCoinHolderPrice},
    {"CoinPicker", "coin_picker", "COIN PICKER", MoskRemoteConfig::boosterCoinPickerPrice},
}};

// For example "booster_extra_buffer_claimed". Changing a name would orphan the claims already
// stored.
std::string ClaimedKey(std::string_view name) { return fmt::format("booster_{}_claimed", name); }

}  // namespace

const BoosterKind& BoosterKind::Of(BoosterType type) { return kKinds[static_cast<int>(type)]; }

// Only the key's presence counts, not its value.
bool BoosterKind::isClaimed() const { return Prefs::HasKey(ClaimedKey(name)); }
void BoosterKind::MarkClaimed() const { Prefs::Set(ClaimedKey(name), 1); }

void BoosterKind::ReportUsed() const {
  MoskAnalytics::BoosterUsed(name, "booster", fmt::format("button_{}", name), price());
}

void BoosterKind::ReportBought(int paid) const {
  MoskAnalytics::BoosterGained(name, "booster", fmt::format("{}_booster_popup", name), paid);
}

}  // namespace tuppence
