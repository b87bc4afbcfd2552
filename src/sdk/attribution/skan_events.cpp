#include "sdk/attribution/skan_events.h"

#include <array>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/io/prefs.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {
namespace {

constexpr const char* kAdThresholdRemoteKey = "SkanAdThresholds";
constexpr const char* kTotalInterstitialCountKey = "skan_int_impression_count";
constexpr const char* kTotalRewardedCountKey = "skan_rewarded_impression_count";
constexpr const char* kAdSKANEventTierKey = "skan_last_sent_ad_event";
constexpr const char* kPlaytimeSKANEventTierKey = "skan_last_sent_playtime_event";

constexpr std::array kPlaytimeMinutes{5, 10, 30, 60, 120, 300};

// How many milestones of that kind have been sent, which is also the index of the next.
std::size_t TierOf(const char* tierKey) { return static_cast<std::size_t>(Prefs::GetInt(tierKey)); }

void SendMilestone(const char* tierKey, const std::string& eventId) {
  Prefs::Set(tierKey, Prefs::GetInt(tierKey) + 1);
  Log::Info("[SKAN] Sending event \"{}\"", eventId);
  MoskCore::analyticsManager().LogEvent(eventId);
}

void TrySendingPlaytimeSKANEvent(float playtime) {
  for (std::size_t tier = TierOf(kPlaytimeSKANEventTierKey); tier < kPlaytimeMinutes.size(); ++tier) {
    const float threshold = static_cast<float>(kPlaytimeMinutes[tier] * 60);
    Log::Info("[SKAN] Checking playtime events. time: {}", playtime);
    Log::Info("[SKAN] Next playtime threshold. time: {}", threshold);
    if (playtime < threshold) return;
    SendMilestone(kPlaytimeSKANEventTierKey, fmt::format("SKAN_Playtime_{}", kPlaytimeMinutes[tier]));
  }
}

// "3,1" is three interstitials and one reward.
std::optional<SKANEvents::AdImpressionThreshold> ParseThreshold(std::string_view entry) {
  const auto counts = Split(entry, ',');
  if (counts.size() < 2) return std::nullopt;
  const auto interstitials = ParseNumber<int>(counts[0]);
  const auto rewards = ParseNumber<int>(counts[1]);
  if (!interstitials || !rewards) return std::nullopt;
  return SKANEvents::AdImpressionThreshold{*interstitials, *rewards};
}

}  // namespace

void SKANEvents::Start() {
  UpdateAdThresholds();
  TrySendingPlaytimeSKANEvent(MoskCore::Instance->totalPlayTime());
  Global<Application>().FocusChanged.Subscribe(
      *this, [](bool) { TrySendingPlaytimeSKANEvent(MoskCore::Instance->totalPlayTime()); });

  AdEvents& adverts = MoskCore::adManager().events();
  adverts.InterstitialClosed.Subscribe(*this, [this](bool) { CountAdvert(kTotalInterstitialCountKey); });
  adverts.RewardedVideoRewarded.Subscribe(
      *this, [this](const std::string&) { CountAdvert(kTotalRewardedCountKey); });
}

void SKANEvents::UpdateAdThresholds() {
  const std::string text = MoskCore::remoteConfigManager().GetString(kAdThresholdRemoteKey, "");
  if (text.empty()) return;
  std::vector<AdImpressionThreshold> table;
  for (const std::string_view entry : Split(text, ';')) {
    const auto threshold = ParseThreshold(entry);
    if (!threshold) {
      Log::Warning(
          "[SKAN] Can't update Ad Thresholds with current remote value: ({}). Exception: '{}' is not two "
          "integers",
          text, entry);
      return;
    }
    table.push_back(*threshold);
  }
  adEventThresholds_ = std::move(table);
  Log::Info("[SKAN] Updated Ad thresholds from Remote Config with string: ({})", text);
}

void SKANEvents::CountAdvert(const char* countKey) {
  Prefs::Set(countKey, Prefs::GetInt(countKey) + 1);
  TrySendingAdSKANEvent();
}

void SKANEvents::TrySendingAdSKANEvent() {
  const std::size_t tier = TierOf(kAdSKANEventTierKey);
  if (tier >= adEventThresholds_.size()) return;
  const int interstitials = Prefs::GetInt(kTotalInterstitialCountKey);
  const int rewards = Prefs::GetInt(kTotalRewardedCountKey);
  const auto [interstitialsNeeded, rewardsNeeded] = adEventThresholds_[tier];
  Log::Info("[SKAN] Checking Ad events. Int: {}, Rewarded: {}", interstitials, rewards);
  Log::Info("[SKAN] Latest Ad Thresholds. Int: {}, Rew: {}", interstitialsNeeded, rewardsNeeded);
  if (interstitials < interstitialsNeeded || rewards < rewardsNeeded) return;
  SendMilestone(kAdSKANEventTierKey, fmt::format("SKAN_AdTier_{}", tier + 1));
}

}  // namespace tuppence::mosk
