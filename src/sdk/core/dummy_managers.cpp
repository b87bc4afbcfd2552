#include "sdk/core/dummy_managers.h"

#include "engine/core/log.h"

namespace tuppence::mosk {
namespace {

// Takes the first value present, in the order integer, floating point, string; a parameter with
// none of them gives an empty text.
std::string TextOf(const MoskParam& param) {
  if (param.longVal()) return std::to_string(*param.longVal());
  if (param.doubleVal()) return fmt::format("{}", *param.doubleVal());
  return param.stringVal() ? *param.stringVal() : "";
}

}  // namespace

void DummyUIManager::Initialize() { Log::Info("Dummy UI Manager initialized."); }

void DummyUIManager::LevelEnd() { Log::Info("Dummy UI"); }

void DummyAnalyticsManager::Initialize() { Log::Info("Dummy Analytics Manager Initialized."); }

void DummyAnalyticsManager::LogEvent(MoskAnalyticsEvent event) {
  std::string line = event.eventId;
  // Only the values are written, not their names: an event "level" with the parameters 3 and
  // "easy" becomes "level:3:easy".
  for (const auto& [name, param] : event.parameters) line += ':' + TextOf(param);
  Log::Warning("[Analytics Event]: {}", line);
}

void DummyAdManager::Initialize() { Log::Info("Dummy Ad Manager Initialization."); }

void DummyAdManager::ShowRewardedVideo(const std::string& placement, RewardedVideoResult callback) {
  // Listeners hear of the reward first, then of the closing, and the caller's callback comes last.
  events_.RewardedVideoRewarded.Raise(placement);
  events_.RewardedVideoClosed.Raise(true);
  if (callback) callback(true);
}

void DummyAdManager::ShowInterstitial(const std::string&, InterstitialVideoResult callback) {
  events_.InterstitialClosed.Raise(true);
  if (callback) callback(true);
}

}  // namespace tuppence::mosk
