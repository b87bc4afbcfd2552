/*
 * Provides a replacement for the UI, analytics, advert and remote config roles, which MoskCore
 * creates when it finds no active component for the role. Requests are answered immediately with
 * success, a log line or the caller's default, so game code needs no null checks. The consent role
 * has no replacement here, and callers must handle its absence themselves.
 */
#pragma once

#include "sdk/common/adverts.h"
#include "sdk/common/managers.h"

// These stand in for missing modules, so that the game runs on. None of them ever reports itself initialised.
namespace tuppence::mosk {

class DummyUIManager : public IUIManager {
 public:
  void Initialize() override;
  bool IsInitalized() const override { return false; }
  void LevelEnd() override;
};

// Writes each event to the log.
class DummyAnalyticsManager : public IAnalyticsManager {
 public:
  void Initialize() override;
  bool IsInitalized() const override { return false; }
  using IAnalyticsManager::LogEvent;
  void LogEvent(MoskAnalyticsEvent event) override;
};

// Every advert succeeds at once.
class DummyAdManager : public IAdManager {
 public:
  void Initialize() override;
  bool IsInitalized() const override { return false; }
  // The events live inside this object, so subscribers' references hold only as long as the
  // manager does.
  AdEvents& events() override { return events_; }

  // Matches ShowRewardedVideo, which grants the reward without loading anything.
  bool IsRewardedAvailable() const override { return true; }
  void ShowRewardedVideo(const std::string& placement, RewardedVideoResult callback) override;
  bool IsInterstitialAvailable() const override { return true; }
  void ShowInterstitial(const std::string& placement, InterstitialVideoResult callback) override;
  // Nothing needs loading, since an interstitial counts as available from the start.
  void LoadInterstitial() override {}
  void LoadBanner(const std::string&, float) override {}
  void DestroyBanner() override {}
  void ToggleBanner(bool) override {}
  // The choice is not kept: NoAdsEnabled still answers false after this is called with true.
  void ToggleNoAds(bool) override {}
  bool NoAdsEnabled() const override { return false; }
  void ShowAd() {}

 private:
  AdEvents events_;
};

// Every read answers with the caller's default.
class DummyRemoteConfigManager : public IRemoteConfigManager {
 public:
  // Callers that check this first, such as the consent popup, keep their own content and do not
  // read a default.
  bool IsInitalized() const override { return false; }
  RemoteConfigMode GetMode() const override { return RemoteConfigMode::DefaultParameter; }
  // The mode is ignored, and GetMode goes on reporting DefaultParameter.
  void SetMode(RemoteConfigMode) override {}

  bool HasKey(std::string_view) const override { return false; }
  bool GetBool(std::string_view, bool defaultValue) override { return defaultValue; }
  int GetInt(std::string_view, int defaultValue) override { return defaultValue; }
  float GetFloat(std::string_view, float defaultValue) override { return defaultValue; }
  std::string GetString(std::string_view, std::string_view defaultValue) override {
    // Copies the view into a string of its own, so the result does not depend on the lifetime of
    // the caller's text.
    return std::string(defaultValue);
  }
};

}  // namespace tuppence::mosk
