#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/parse.h"
#include "engine/scene/resources.h"
#include "sdk/core/dummy_managers.h"
#include "sdk/core/mosk_core.h"

namespace tuppence {

// Remote values that a test sets as text.
struct FakeRemoteConfig : Component, mosk::DummyRemoteConfigManager {
  std::map<std::string, std::string, std::less<>> values;

  bool IsInitalized() const override { return true; }
  bool HasKey(std::string_view key) const override { return values.contains(key); }
  bool GetBool(std::string_view key, bool fallback) override {
    return HasKey(key) ? GetString(key, "") == "true" : fallback;
  }
  int GetInt(std::string_view key, int fallback) override {
    return ParseNumber<int>(GetString(key, "")).value_or(fallback);
  }
  float GetFloat(std::string_view key, float fallback) override {
    return ParseNumber<float>(GetString(key, "")).value_or(fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback) override {
    return HasKey(key) ? values.find(key)->second : std::string(fallback);
  }
};

struct RecordingAnalytics : Component, mosk::IAnalyticsManager {
  std::vector<mosk::MoskAnalyticsEvent> events;

  bool IsInitalized() const override { return true; }
  void LogEvent(mosk::MoskAnalyticsEvent event) override { events.push_back(std::move(event)); }

  std::vector<std::string> ids() const {
    std::vector<std::string> ids;
    for (const auto& event : events) ids.push_back(event.eventId);
    return ids;
  }
};

struct FakeSdk {
  Handle<FakeRemoteConfig> remote;
  Handle<RecordingAnalytics> analytics;  // holds the launch's own events to begin with
};

// Starts a core with those two managers. Its adverts succeed at once, unless the test has put an IAdManager
// component of its own on `host`.
inline FakeSdk StartFakeSdk(SceneObject& host = SceneObject::Create("MoskCore")) {
  using mosk::MoskAppConfiguration;
  if (!Resources::Find<MoskAppConfiguration>(MoskAppConfiguration::kPath)) {
    Resources::Add(MoskAppConfiguration::kPath, MoskAppConfiguration{});
  }
  const FakeSdk sdk{host.Add<FakeRemoteConfig>(), host.Add<RecordingAnalytics>()};
  host.Add<mosk::MoskCore>();
  return sdk;
}

}  // namespace tuppence
