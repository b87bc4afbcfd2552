/*
 * Picks a provider, starts it and forwards the game's calls to it, with the no-ads switch applied
 * on the way. Initialize must come first, since it sets provider_, which the other calls use
 * unchecked. InitStep then starts the provider, and OnProviderInitialized reports that this module
 * is ready.
 */
#include "sdk/ads/ad_manager.h"

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/scene/resources.h"
#include "sdk/ads/ad_config.h"
#include "sdk/ads/ad_ltv.h"
#include "sdk/ads/base_ad_provider.h"
#include "sdk/common/log_text.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {
namespace {

constexpr std::string_view kNoAdsPrefKey = "mosk-no-ads";  // only its presence counts

}  // namespace

void AdManager::Initialize() {
  // A missing configuration is only logged here; a provider is still created.
  if (!Resources::Find<AdConfig>(AdConfig::kPath)) LogMissingConfiguration("[MOSK][ADS] ", "ad");
  GatherProviders();
}

void AdManager::GatherProviders() {
  const std::vector<Template*> recipes = Resources::LoadAll("AdProviders");
  std::string names;
  for (const Template* recipe : recipes) names += ' ' + recipe->name;
  Log::Info("Found {} Ad providers:{}", recipes.size(), names);

  if (recipes.empty()) {
    Log::Error("[MOSK][ADS] No ad provider is found in the project. There will be no adverts.");
    provider_ = Handle(object().Add<MissingAdProvider>());
  } else {
    provider_ = Instantiate<BaseAdProvider>(*recipes.front(), &object());
  }
}

void AdManager::InitStep() {
  Log::Info("[MOSK][ADS] InitStep");
  // Subscribed before the start, so that a provider which finishes within Initialize is heard too.
  provider_->Initialized.Subscribe(*this, &AdManager::OnProviderInitialized);
  provider_->Initialize();
  noAds_ = Prefs::HasKey(kNoAdsPrefKey);
}

void AdManager::OnProviderInitialized() {
  Log::Info("[MOSK][ADS] Provider initialized: {}", provider_->object().name);
  provider_->Initialized.Unsubscribe(*this);
  isInitialized_ = true;
  Initialized.Raise();
  FinalizeInit();
  // Revenue is counted from here until Dispose.
  events().ImpressionSuccess.Subscribe(*this, AdLtv::OnAdImpressionSuccess);
}

void AdManager::ShowRewardedVideo(const std::string& placement, RewardedVideoResult callback) {
  provider_->ShowRewardedVideo(placement, std::move(callback));
  // Counts the attempt, whether or not an advert could be shown.
  MoskCore::analyticsManager().LogEvent("RewardedAttempt", {{"placement", placement}});
}

void AdManager::ShowInterstitial(const std::string& placement, InterstitialVideoResult callback) {
  // Passed on even under no-ads, so that the provider can still deal with the callback; only the
  // attempt event is left out.
  provider_->ShowInterstitial(placement, std::move(callback));
  if (!noAds_) MoskCore::analyticsManager().LogEvent("InterstitialAttempt", {{"placement", placement}});
}

void AdManager::LoadInterstitial() {
  if (!noAds_) provider_->LoadInterstitial();
}

void AdManager::LoadBanner(const std::string& placement, float bannerRefreshInterval) {
  if (!noAds_) provider_->LoadBanner(placement, bannerRefreshInterval);
}

void AdManager::ToggleBanner(bool show) {
  if (!noAds_) provider_->ToggleBanner(show);
}

void AdManager::ToggleNoAds(bool noAds) {
  noAds_ = noAds;
  // Switching off neither removes the stored key nor brings a banner back.
  if (!noAds) return;
  Prefs::Set(kNoAdsPrefKey, 1);
  provider_->DestroyBanner();
}

}  // namespace tuppence::mosk
