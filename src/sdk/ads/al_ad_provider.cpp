/*
 * Starts the mediation service in stages: Initialize copies the configuration and hands over the
 * key, OnSdkInitialized waits for consent, and the last stage passes the consent on and sets up
 * the three formats. Without a configuration or a consent manager the start goes no further, and
 * isInitialized_ stays false.
 */
#include "sdk/ads/al_ad_provider.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "sdk/ads/ad_reports.h"
#include "sdk/common/log_text.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {
namespace {

constexpr int kLongestRetryExponent = 6;

}  // namespace

void ALAdProvider::Initialize() {
  const AdConfig* configuration = Resources::Find<AdConfig>(AdConfig::kPath);
  if (!configuration) return LogMissingConfiguration("[MOSK][ADS] ", "ad");
  adConfiguration_ = *configuration;
  mediation().Initialized.Subscribe(*this, &ALAdProvider::OnSdkInitialized);
  mediation().Initialize(adConfiguration_.appLovinSdkKey);
}

void ALAdProvider::OnSdkInitialized() {
  if (IConsentManager* consent = MoskCore::consentManager()) {
    WhenInitialized(*consent, *this, [this] { ContinueInitializationAfterConsent(); });
  }
}

void ALAdProvider::ContinueInitializationAfterConsent() {
  IConsentManager& consent = *MoskCore::consentManager();
  consent.Initialized.Unsubscribe(*this);
  mediation().SetHasUserConsent(AllowsTracking(consent.attStatus()));
  // Must be set before the formats are set up, because LoadInterstitial and CreateBanner do
  // nothing but return or wait while it is false.
  isInitialized_ = true;
  Initialized.Raise();
  Log::Info("[AppLovin] SDK Initialized with consent status: {}", NameOf(consent.attStatus()));
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBanners();
}

// Raises the count first, so failures in a row give 2, 4, 8, 16, 32 and then 64 seconds from the
// sixth on.
int ALAdProvider::NextRetryDelay(int& attempt) { return 1 << std::min(kLongestRetryExponent, ++attempt); }

void ALAdProvider::OnRevenuePaid(const AdNotice& notice) { AdReports::SendImpressionEvent(notice, events()); }

}  // namespace tuppence::mosk
