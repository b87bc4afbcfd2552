/*
 * Turns game happenings into analytics events, with log lines for levels and boosters. The
 * reporting functions gather parameters from their arguments, LevelContext and CurrentGame, and
 * pass them to Event. Event refreshes the user properties and then hands the event to the
 * analytics manager. LevelStart also raises OnLevelStarted for listeners within the game.
 */
#include "game/foundation/mosk_analytics.h"

#include "engine/core/log.h"
#include "game/foundation/current_game.h"
#include "game/foundation/level_context.h"
#include "sdk/common/log_text.h"
#include "sdk/core/mosk_core.h"
#include "services/analytics/analytics_service.h"

namespace tuppence::MoskAnalytics {
namespace {

using mosk::MoskParams;

// A type of its own, so that Global<LevelStarted>() is not shared with another plain event. The
// qualified base is needed because this namespace has a function called Event.
struct LevelStarted : tuppence::Event<> {};

MoskParams WithLevelContext(MoskParams parameters) {
  const LevelContext& context = Global<LevelContext>();
  // The stored selection raised to at least 1, so a stored 0 is reported as level 1.
  parameters.Set("level", LevelContext::selectedIndex());
  parameters.Set("level_no", context.selectedLevelIdJson);
  parameters.Set("level_id", context.timeStamp);
  return parameters;
}

// The level's identity comes from the caller, while coins and lives are read from the stored state
// at the moment of the call.
MoskParams AttemptParameters(int level, int levelNo, std::string_view levelId) {
  return {{"level_id", levelId},
          {"level", level},
          {"level_no", levelNo},
          {"coins", CurrentGame::money()},
          {"lives", CurrentGame::lives()}};
}

void BoosterEvent(std::string eventId, std::string_view verb, std::string_view name, std::string_view type,
                  std::string_view source, int value) {
  const LevelContext& context = Global<LevelContext>();
  Log::Info("{} {} FROM SOURCE {} IN LEVEL {} > {} WITH TIMESTAMP {}", type, verb, source,
            LevelContext::selectedIndex(), context.selectedLevelIdJson, context.timeStamp);
  Event(std::move(eventId),
        WithLevelContext({{"name", name}, {"type", type}, {"source", source}, {"value", value}}));
}

}  // namespace

tuppence::Event<>& OnLevelStarted() { return Global<LevelStarted>(); }

void LevelStart(int level, int levelNo, std::string_view levelId) {
  Log::Info("LEVEL {} > {}({}) STARTED", level, levelNo, levelId);
  // Listeners run before the parameters are gathered, so coins or lives that they change show in
  // the event.
  OnLevelStarted().Raise();
  Event("level_start", AttemptParameters(level, levelNo, levelId));
}

void LevelEnd(int level, int levelNo, std::string_view levelId, bool isSuccess, int timeSpent,
              std::string_view reason) {
  Log::Info("LEVEL {} > {}({}) END. isSuccess = {}, timeSpent = {}, reason = {}", level, levelNo, levelId,
            mosk::BoolText(isSuccess), timeSpent, reason);
  MoskParams parameters = AttemptParameters(level, levelNo, levelId);
  parameters.Set("elapsed_time", timeSpent);
  parameters.Set("reason", reason);
  Event("level_end", std::move(parameters));
}

void LevelEnd(bool isSuccess, std::string_view reason) {
  const LevelContext& context = Global<LevelContext>();
  LevelEnd(LevelContext::selectedIndex(), context.selectedLevelIdJson, context.timeStamp, isSuccess,
           context.secondsPlayed(), reason);
}

void BoosterUsed(std::string_view name, std::string_view type, std::string_view source, int value) {
  BoosterEvent("booster_used", "USED", name, type, source, value);
}

void BoosterGained(std::string_view name, std::string_view type, std::string_view source, int value) {
  BoosterEvent(fmt::format("{}booster_gained", type), "GAINED", name, type, source, value);
}

void CantAfford(std::string_view name) {
  Log::Info("CAN'T AFFORD {}", name);
  // The name becomes part of the event's id, so each name makes a separate event.
  Event(fmt::format("cant_afford_{}", name), LevelAndCoins());
}

void Event(std::string eventName, MoskParams parameters) {
  // Done before every event, so that the level and balance properties are up to date when it is
  // logged.
  SetUserProperties();
  mosk::MoskCore::analyticsManager().LogEvent(std::move(eventName), std::move(parameters));
}

MoskParams LevelAndCoins() {
  // Starts from empty parameters, which gain the three level fields and then the coins.
  MoskParams parameters = WithLevelContext({});
  parameters.Set("coins", CurrentGame::money());
  return parameters;
}

void SetUserProperties() {
  auto* service = FindGlobal<services::IAnalyticsService>();
  // Without a registered service the properties are skipped, but Event still logs its event.
  if (!service) return;
  service->SetUserProperty("level", std::to_string(LevelContext::selectedIndex()));
  service->SetUserProperty("sc_balance", std::to_string(CurrentGame::money()));
  service->SetUserProperty("hc_balance", "0");
  service->SetUserProperty("device_ram", std::to_string(Global<Platform>().memoryMegabytes));
}

}  // namespace tuppence::MoskAnalytics
