/*
 * Adds each impression's revenue to a total kept in Prefs, then reports tiers one at a time until
 * the next threshold is no longer below that total. The last reported tier is stored too, so a
 * tier left over is picked up by a later impression.
 */
#include "sdk/ads/ad_ltv.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/io/prefs.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk::AdLtv {
namespace {

constexpr std::string_view kTotalAdLtvKey = "mosk-total-ad-ltv";
constexpr std::string_view kLastSentLtvThresholdKey = "mosk-last-ltv-threshold";
constexpr std::string_view kAdLtvThresholdRemoteKey = "AdLtvEventIncrements";

constexpr float kDefaultIncrement = 0.05f;
// A tiny increment or a huge total must not stall the frame. The tiers left over go with later impressions.
constexpr int kMostTiersAtOnce = 100;

// After tier 2 with an increment of 0.05, a total of 0.18 passes 0.15, and then stops at 0.2.
bool IsNextTierPassed(double total) {
  const int tier = lastSentLtvThreshold();
  // Adding one to the largest int would overflow.
  if (tier == std::numeric_limits<int>::max()) return false;
  const float threshold = static_cast<float>(tier + 1) * adLtvThresholdIncrements();
  return threshold < total;
}

}  // namespace

double totalAdLtv() {
  // The total is stored as text to keep the precision of a double. Text that doesn't parse counts
  // as 0.
  const double total = ParseNumber<double>(Prefs::GetString(kTotalAdLtvKey)).value_or(0);
  return std::isfinite(total) ? total : 0;
}

int lastSentLtvThreshold() { return Prefs::GetInt(kLastSentLtvThresholdKey); }

float adLtvThresholdIncrements() {
  IRemoteConfigManager& remote = MoskCore::remoteConfigManager();
  if (!remote.IsInitalized()) return kDefaultIncrement;
  const float increment = remote.GetFloat(kAdLtvThresholdRemoteKey, kDefaultIncrement);
  // Thresholds must rise with the tier, so zero, negative and NaN values give way to the default.
  return increment > 0 ? increment : kDefaultIncrement;
}

void OnAdImpressionSuccess(const ImpressionData& data) {
  const double total = totalAdLtv() + data.revenue;
  Prefs::Set(kTotalAdLtvKey, fmt::format("{}", total));
  Log::Info("[MOSK][ADS] Total Ad LTV increased to: {}", total);

  for (int sent = 0; sent < kMostTiersAtOnce && IsNextTierPassed(total); ++sent) {
    const int tier = lastSentLtvThreshold() + 1;
    // Stored inside the loop because IsNextTierPassed reads it back for the next turn.
    Prefs::Set(kLastSentLtvThresholdKey, tier);
    Log::Info("[MOSK][ADS] Sending Ad LTV Tier event: {} Increment: {}", tier, adLtvThresholdIncrements());
    MoskCore::analyticsManager().LogEvent("AdLTVTier", {{"tier", tier}, {"value", total}});
  }
}

}  // namespace tuppence::mosk::AdLtv
