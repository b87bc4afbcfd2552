/*
 * Turns counters of play time and adverts into one-off analytics events. Two tiers kept in Prefs
 * record how far each series has got. Start settles the advert thresholds first, then checks play
 * time and subscribes to focus changes and to two advert events. Each advert event raises its own
 * count and then tests the next advert tier, while a focus change in either direction tests play
 * time again. Both series send through SendMilestone.
 */
#include "sdk/attribution/skan_events.h"

#include <array>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/saturating.h"
#include "engine/io/prefs.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {
namespace {

constexpr const char* kAdThresholdRemoteKey = "SkanAdThresholds";
constexpr const char* kTotalInterstitialCountKey = "skan_int_impression_count";
constexpr const char* kTotalRewardedCountKey = "skan_rewarded_impression_count";
constexpr const char* kAdSKANEventTierKey = "skan_last_sent_ad_event";
constexpr const char* kPlaytimeSKANEventTierKey = "skan_last_sent_playtime_event";

// Must stay ascending. The stored tier is an index into this array, so inserting or reordering
// entries changes what a saved tier means: 2 now points at 30 minutes.
constexpr std::array kPlaytimeMinutes{5, 10, 30, 60, 120, 300};

int totalInterstitialCount() { return Prefs::GetInt(kTotalInterstitialCountKey); }
int totalRewardedCount() { return Prefs::GetInt(kTotalRewardedCountKey); }

// How many milestones of the kind have been sent, which is also the index of the next.
std::size_t playtimeEventTier() { return static_cast<std::size_t>(Prefs::GetInt(kPlaytimeSKANEventTierKey)); }
std::size_t adEventTier() { return static_cast<std::size_t>(Prefs::GetInt(kAdSKANEventTierKey)); }

// Stops at the largest int instead of overflowing to a negative count.
void Increment(const char* key) { Prefs::Set(key, SaturatingSum(Prefs::GetInt(key), 1)); }

// The tier moves on before the event is logged, so a milestone counts as sent whatever becomes of
// the event.
void SendMilestone(const char* tierKey, const std::string& eventId) {
  Increment(tierKey);
  Log::Info("[SKAN] Sending event \"{}\"", eventId);
  MoskCore::analyticsManager().LogEvent(eventId);
}

void TrySendingPlaytimeSKANEvent(float playtime) {
  // Loops because one stretch of play can pass several thresholds between checks. At tier 0 with
  // 700 seconds it sends 5 (300 s) and 10 (600 s), then returns at 30 (1800 s).
  for (std::size_t tier = playtimeEventTier(); tier < kPlaytimeMinutes.size(); ++tier) {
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
  // Fields after the second are ignored, so "3,1,7" still reads as 3 and 1.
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
  adverts.InterstitialClosed.Subscribe(*this, &SKANEvents::OnInterstitialClosed);
  adverts.RewardedVideoRewarded.Subscribe(*this, &SKANEvents::OnRewardedRewarded);
}

void SKANEvents::UpdateAdThresholds() {
  const std::string text = MoskCore::remoteConfigManager().GetString(kAdThresholdRemoteKey, "");
  // With no remote text, the table given to the constructor stays in use.
  if (text.empty()) return;
  // Filled aside and moved in only after each entry has parsed, so one bad entry leaves the
  // current table whole.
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

void SKANEvents::OnInterstitialClosed(bool) {
  Increment(kTotalInterstitialCountKey);
  TrySendingAdSKANEvent();
}

void SKANEvents::OnRewardedRewarded(const std::string&) {
  Increment(kTotalRewardedCountKey);
  TrySendingAdSKANEvent();
}

void SKANEvents::TrySendingAdSKANEvent() {
  const std::size_t tier = adEventTier();
  // Covers both an empty table and a series whose tiers have all been sent.
  if (tier >= adEventThresholds_.size()) return;
  const int interstitials = totalInterstitialCount();
  const int rewards = totalRewardedCount();
  const auto [interstitialsNeeded, rewardsNeeded] = adEventThresholds_[tier];
  Log::Info("[SKAN] Checking Ad events. Int: {}, Rewarded: {}", interstitials, rewards);
  Log::Info("[SKAN] Latest Ad Thresholds. Int: {}, Rew: {}", interstitialsNeeded, rewardsNeeded);
  if (interstitials < interstitialsNeeded || rewards < rewardsNeeded) return;
  // Unlike play time, one advert sends one tier at most. With the table "1,0;2,0" and two
  // interstitials at tier 0, this sends SKAN_AdTier_1, and the second tier waits for the next
  // advert event.
  SendMilestone(kAdSKANEventTierKey, fmt::format("SKAN_AdTier_{}", tier + 1));
}

}  // namespace tuppence::mosk
