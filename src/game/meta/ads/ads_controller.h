#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "game/meta/ads/interstitial_locks.h"
#include "toolkit/utilities/singleton_component.h"

namespace tuppence {

// The advert policy: when an interstitial comes, when the no-ads offer follows it, and that the banner stays
// until no-ads is bought. It lasts from its first scene to the end of the run, and reads its remote values
// once, as it starts.
class AdsController final : public SingletonComponent<AdsController> {
 public:
  static constexpr std::string_view kShowLogicLevelBased = "level_based";   // at the start that follows a win
  static constexpr std::string_view kShowLogicIncremental = "incremental";  // by the clock alone

  // The mode that assets/config/AdsController.json names.
  static std::string LoadShowLogic();
  // An unknown mode is logged, and "level_based" serves.
  explicit AdsController(std::string_view interShowLogic);

  // On this installation. The event comes when the first one closes.
  static bool isInterstitialShown();
  static Event<>& OnFirstInterstitialShown();

  static bool IsRewardedVideoAvailable();
  // Without an advert these do nothing. The outcome comes through the advert manager's events.
  static void CallRewarded(const std::string& item);
  static void CallInter();

  void Awake() override;
  void Start() override;

  void ShowInterstitialLevelBased();
  void ShowInterstitialIncremental();
  // After a short wait.
  void ShowNoAdsPopup();

  std::function<void(const std::string& placement)> rewardedAdResultCallback;

 private:
  void InitParameters();
  Routine ShowByTheClock(int firstDelay);
  void OnLevelStarted();
  void OnInterstitialShown(bool success);
  void FireRewardedCallback(const std::string& placement);

  bool isIncremental_;
  InterstitialLocks locks_;
  int frequencyOfNoAdsPopup_ = 3;  // interstitials from one offer to the next
  int adsSinceLastNoAdsPopup_ = 0;
};

}  // namespace tuppence
