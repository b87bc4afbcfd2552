/*
 * Decides when interstitials, the banner and the no-ads offer appear. Start subscribes to the
 * events, reads the remote values and asks for the banner; from then on one of two drivers puts
 * the question to `locks_`, either a level start that follows a win or a routine that runs by the
 * clock. When an interstitial closes or a reward is earned, the handlers here note the time in the
 * same locks, so the next answer counts from that moment. A show that finds no advert notes
 * nothing.
 */
#include "game/meta/ads/ads_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "game/foundation/level_context.h"
#include "game/foundation/mosk_analytics.h"
#include "game/meta/result/result_popup.h"
#include "game/meta/shop/iap_purchase_complete_handler.h"
#include "game/meta/shop/no_ads_popup.h"
#include "sdk/core/mosk_core.h"

namespace tuppence {
namespace {

constexpr std::string_view kInterstitialShownKey = "IsInterstitialShown";
constexpr int kFirstTimedInterstitialSeconds = 90;
constexpr float kBannerRefreshSeconds = 60;
constexpr float kNoAdsOfferDelay = 0.5f;

// Held globally and not in the controller, so that the static accessor can hand out the event
// without an instance.
struct PolicyEvents {
  Event<> firstInterstitialShown;
};

mosk::IAdManager& Adverts() { return mosk::MoskCore::adManager(); }

void ShowBannerUnlessNoAds() {
  if (IAPPurchaseCompleteHandler::noAdsPurchased()) return;
  Adverts().LoadBanner("", kBannerRefreshSeconds);
  Adverts().ToggleBanner(true);
}

// `ready` speaks for the locks alone. CallInter may still find no advert loaded; the locks then
// stay as they were, and the next ask can try again.
void ShowInterstitialIf(bool ready) {
  LogAdPolicy(ready ? "ShowInterstitial called" : "LOCKED on  ShowInterstitial");
  if (ready) AdsController::CallInter();
}

}  // namespace

std::string AdsController::LoadShowLogic() {
  // A missing asset becomes a null JSON value, on which find() returns end(). The result is then
  // "", which the constructor treats like any unknown mode.
  const nlohmann::json asset = LoadConfigAsset("AdsController").value_or(nullptr);
  const auto mode = asset.find("interShowLogic");
  return mode != asset.end() && mode->is_string() ? mode->get<std::string>() : "";
}

AdsController::AdsController(std::string_view interShowLogic)
    : isIncremental_(interShowLogic == kShowLogicIncremental) {
  if (!isIncremental_ && interShowLogic != kShowLogicLevelBased) {
    Log::Warning("[ADS] Unknown show mode '{}'; using '{}'", interShowLogic, kShowLogicLevelBased);
  }
}

bool AdsController::isInterstitialShown() { return Prefs::GetBool(kInterstitialShownKey); }
Event<>& AdsController::OnFirstInterstitialShown() { return Global<PolicyEvents>().firstInterstitialShown; }

bool AdsController::IsRewardedVideoAvailable() { return Adverts().IsRewardedAvailable(); }

void AdsController::CallRewarded(const std::string& item) {
  if (IsRewardedVideoAvailable()) Adverts().ShowRewardedVideo(item, nullptr);
}

void AdsController::CallInter() {
  if (Adverts().IsInterstitialAvailable()) Adverts().ShowInterstitial("level_complete", nullptr);
}

void AdsController::Awake() {
  SingletonComponent::Awake();
  // A duplicate gets neither this nor the subscriptions in Start; otherwise one closed advert
  // would be counted by two controllers.
  if (isInstance()) KeepAcrossScenes(object());
}

void AdsController::Start() {
  if (!isInstance()) return;
  LogAdPolicy("AdvertisementManager Initialized!");
  IAPPurchaseCompleteHandler::OnNoAdsPurchased().Subscribe(*this, [] { Adverts().ToggleBanner(false); });
  MoskAnalytics::OnLevelStarted().Subscribe(*this, &AdsController::OnLevelStarted);
  InitParameters();
  Adverts().events().InterstitialClosed.Subscribe(*this, &AdsController::OnInterstitialShown);
  Adverts().events().RewardedVideoRewarded.Subscribe(*this, &AdsController::FireRewardedCallback);
}

void AdsController::InitParameters() {
  const auto read = [](std::string_view key, int& value) {
    // The value held so far goes in as the fallback, so each default must be set before its key is
    // read.
    value = mosk::MoskCore::remoteConfigManager().GetInt(key, value);
  };
  int firstDelay = kFirstTimedInterstitialSeconds;
  read("interstitial_cooldown", locks_.rules.interstitialDisplayInterval);
  read("first_interstitial_cooldown", firstDelay);
  read("interstitial_first_level_to_display", locks_.rules.firstLevelToDisplay);
  read("ads_interstitial_level_frequency", locks_.rules.levelFrequency);
  read("no_ads_popup_frequency", frequencyOfNoAdsPopup_);

  // Comes after the reads, because the routine takes `firstDelay` by value. The interval, in
  // contrast, is looked up again for each wait.
  if (isIncremental_) StartRoutine(ShowByTheClock(firstDelay));
  ShowBannerUnlessNoAds();
}

// A wait lasts until a later frame at least, so even an interval of 0 asks only once in each.
Routine AdsController::ShowByTheClock(int firstDelay) {
  co_await WaitForSeconds(firstDelay);
  for (;;) {
    ShowInterstitialIncremental();
    co_await WaitForSeconds(locks_.rules.interstitialDisplayInterval);
  }
}

void AdsController::OnLevelStarted() {
  if (ResultPopup::isLastLevelSuccess() && !isIncremental_) ShowInterstitialLevelBased();
}

void AdsController::ShowInterstitialLevelBased() {
  // Both locks are asked before the results are joined, so the log shows both verdicts even when
  // the first one says no.
  const bool levelReady = locks_.IsLevelReady(LevelContext::selectedIndex());
  const bool timerReady = locks_.IsTimerReady(Time::realTime());
  ShowInterstitialIf(levelReady && timerReady);
}

void AdsController::ShowInterstitialIncremental() {
  ShowInterstitialIf(locks_.IsTimerReady(Time::realTime()));
}

void AdsController::ShowNoAdsPopup() {
  CallAfter(*this, kNoAdsOfferDelay, [] { NoAdsPopup::Show(/*isForced=*/true); });
}

void AdsController::OnInterstitialShown(bool /*success*/) {
  // The first interstitial on an installation brings the offer at once and leaves the counter
  // alone. With a frequency of 3, the offer in that run follows interstitials 1, 4 and 7.
  if (!isInterstitialShown()) {
    // Stored before the event is raised, so that a subscriber who asks isInterstitialShown()
    // already gets true.
    Prefs::SetBool(kInterstitialShownKey, true);
    OnFirstInterstitialShown().Raise();
    ShowNoAdsPopup();
    ShowBannerUnlessNoAds();
  } else if (!IAPPurchaseCompleteHandler::noAdsPurchased() &&
             ++adsSinceLastNoAdsPopup_ >= frequencyOfNoAdsPopup_) {
    // At or past the mark, so that a remote frequency of 0 or less offers it every time instead of never.
    ShowNoAdsPopup();
    adsSinceLastNoAdsPopup_ = 0;
  }
  // Reached from both branches, whatever the success flag says: the level and time locks count
  // from the latest close.
  locks_.NoteInterstitial(LevelContext::selectedIndex(), Time::realTime());
}

void AdsController::FireRewardedCallback(const std::string& placement) {
  // The callback is optional and is not cleared here, so it serves later rewards too until someone
  // replaces it.
  if (rewardedAdResultCallback) rewardedAdResultCallback(placement);
  locks_.NoteReward(Time::realTime());
}

}  // namespace tuppence
