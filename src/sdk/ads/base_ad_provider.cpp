/*
 * Ends shows for the providers built on this class: the closed event goes out first, and then the
 * callback runs under Guarded, or is skipped if empty.
 */
#include "sdk/ads/base_ad_provider.h"

#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {
namespace {

// A caller that fails must not keep the next advert from loading.
void Tell(const std::function<void(bool)>& callback, bool result) {
  if (callback) Guarded("an advert's callback", [&] { callback(result); });
}

}  // namespace

void BaseAdProvider::CloseRewarded(bool earned, const RewardedVideoResult& callback) {
  FireRewardedClosedEvent(earned);
  Tell(callback, earned);
}

void BaseAdProvider::CloseInterstitial(bool success, const InterstitialVideoResult& callback) {
  FireInterstitialClosedEvent(success);
  Tell(callback, success);
}

bool BaseAdProvider::SkipInterstitialUnderNoAds(const InterstitialVideoResult& callback) {
  // False means that nothing was closed and the callback is still unanswered, so the provider must
  // carry on with the show.
  if (!MoskCore::adManager().NoAdsEnabled()) return false;
  CloseInterstitial(true, callback);
  return true;
}

}  // namespace tuppence::mosk
