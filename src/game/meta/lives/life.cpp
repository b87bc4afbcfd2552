#include "game/meta/lives/life.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/parse.h"
#include "engine/io/prefs.h"
#include "game/foundation/current_game.h"
#include "game/foundation/mosk_remote_config.h"
#include "game/meta/level/level.h"
#include "game/meta/level/server_clock.h"
#include "game/meta/shop/iap_popup.h"
#include "game/widgets/flourishes.h"

namespace tuppence {
namespace {

constexpr std::string_view kLastSpentKey = "lastLifeSpentTime";
constexpr std::string_view kWindowStartKey = "infiniteLivesStartTime";
constexpr std::string_view kWindowLengthKey = "infiniteLivesTimeLeft";  // the total, despite its name

constexpr float kBumpScale = 0.7f;
constexpr float kBumpSeconds = 0.15f;

// As text, since the preferences hold no 64-bit numbers.
std::int64_t Stored(std::string_view key) {
  constexpr std::int64_t kMostSeconds = std::int64_t{1} << 60;  // so that sums of them cannot overflow
  return std::clamp(ParseNumber<std::int64_t>(Prefs::GetString(key)).value_or(0), {}, kMostSeconds);
}
void Store(std::string_view key, std::int64_t seconds) { Prefs::Set(key, std::to_string(seconds)); }

// Hearts that are still in the air count.
bool LivesAreFull() {
  return Debt::Outstanding(Goods::Lives) >= CurrentGame::kMaxLives - CurrentGame::lives();
}

}  // namespace

std::int64_t Life::lastLifeSpentTime() { return Stored(kLastSpentKey); }
void Life::SetLastLifeSpentTime(std::int64_t time) { Store(kLastSpentKey, time); }
std::int64_t Life::infiniteLivesStartTime() { return Stored(kWindowStartKey); }
std::int64_t Life::infiniteLivesTotalTime() { return Stored(kWindowLengthKey); }

void Life::Awake() {
  FollowInfiniteLives(CurrentGame::infiniteLives());  // they may have changed while no widget was listening
  ShowCount(CurrentGame::lives());
  // A widget is drawn once before its first update: a popup's over the HUD's, the HUD's as a level comes in.
  if (hudWidget) {
    livesTimerText->SetText(hudWidget->livesTimerText->text());
  } else {
    ShowTimer();
  }
  CurrentGame::events().LivesChanged.Subscribe(*this, &Life::ShowCount);
  CurrentGame::events().InfiniteLivesChanged.Subscribe(*this, &Life::FollowInfiniteLives);
}

void Life::Update() {
  if (CurrentGame::infiniteLives() > 0) {
    RunInfiniteWindow();
  } else {
    RunRegeneration();
  }
}

void Life::RunRegeneration() {
  if (LivesAreFull()) {
    livesTimerText->SetText("MAX");
    if (lastLifeSpentTime() != 0) SetLastLifeSpentTime(0);
    return;
  }
  const std::int64_t now = ServerClock::now();
  if (now == 0) return;
  if (lastLifeSpentTime() == 0) return level->SetLastLifeSpentTime();
  // A stamp from a clock that was far ahead would hold up every life until that day came.
  if (lastLifeSpentTime() > now) SetLastLifeSpentTime(now);

  const std::int64_t due = lastLifeSpentTime() + MoskRemoteConfig::heartGenerateTime();
  ShowTime(due - now);
  if (now <= due) return;
  // One life a frame. The next wait began when this one ended, so a long absence is caught up in full.
  CurrentGame::SetLives(CurrentGame::lives() + 1);
  SetLastLifeSpentTime(LivesAreFull() ? 0 : due);
  level->ShowFloatingText("+1", livesText->object().position());
  lifePS->Play();
}

void Life::RunInfiniteWindow() {
  const std::int64_t now = ServerClock::now();
  if (infiniteLivesStartTime() == 0) {  // granted before the time was known
    if (now != 0) Store(kWindowStartKey, now);
    return ShowTime(infiniteLivesTotalTime());
  }
  if (now == 0) return;
  // As for a stamp of the life timer: a start from a clock that was ahead would lengthen the window.
  if (infiniteLivesStartTime() > now) Store(kWindowStartKey, now);
  const std::int64_t remaining = infiniteLivesStartTime() + infiniteLivesTotalTime() - now;
  ShowTime(remaining);
  if (remaining <= 0) CurrentGame::SetInfiniteLives(0);
}

// What the timers show, without running them: only an update stamps, ends a window or adds a life. A stamp or
// start from a clock that was ahead counts from now, as the timers will make it.
void Life::ShowTimer() {
  const std::int64_t now = ServerClock::now();
  if (CurrentGame::infiniteLives() > 0) {
    if (infiniteLivesStartTime() == 0) return ShowTime(infiniteLivesTotalTime());
    if (now != 0) ShowTime(std::min(infiniteLivesStartTime(), now) + infiniteLivesTotalTime() - now);
  } else if (LivesAreFull()) {
    livesTimerText->SetText("MAX");
  } else if (now != 0 && lastLifeSpentTime() != 0) {
    ShowTime(std::min(lastLifeSpentTime(), now) + MoskRemoteConfig::heartGenerateTime() - now);
  }
}

void Life::FollowInfiniteLives(int totalSeconds) {
  if (totalSeconds > 0) {
    StartInfiniteLives(totalSeconds);
  } else {
    EndInfiniteLives();
  }
}

void Life::StartInfiniteLives(int totalSeconds) {
  if (infiniteLivesStartTime() == 0) Store(kWindowStartKey, ServerClock::now());
  Store(kWindowLengthKey, totalSeconds);
  ShowInfinity(true);
}

void Life::EndInfiniteLives() {
  Store(kWindowStartKey, 0);
  Store(kWindowLengthKey, 0);
  ShowInfinity(false);
}

void Life::Spend() {
  CurrentGame::SetLives(CurrentGame::lives() - 1);
  level->ShowFloatingText("-1", livesText->object().position());
}

void Life::LifeAdded() {
  lifePS->Play();
  Bump(*iconRect, kBumpScale, kBumpSeconds);
}

void Life::IAPButtonClicked() { IAPPopup::Show("life_hud_purchase"); }

void Life::ShowCount(int lives) { livesText->SetText(std::to_string(lives)); }

void Life::ShowInfinity(bool shown) {
  livesText->object().SetActive(!shown);
  heartInfinity->SetActive(shown);
}

void Life::ShowTime(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  const std::int64_t hours = seconds / 3600;
  const std::string withinHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  livesTimerText->SetText(hours == 0 ? withinHour : fmt::format("{:02}:{}", hours, withinHour));
}

}  // namespace tuppence
