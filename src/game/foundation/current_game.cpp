#include "game/foundation/current_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"
#include "engine/core/global.h"
#include "engine/core/saturating.h"
#include "engine/io/prefs.h"

namespace tuppence::CurrentGame {
namespace {

constexpr int kStartingMoney = 100;

constexpr std::array<std::string_view, kBoosterTypeCount> kBoosterKeys{
    "boosterExtraBuffer", "boosterDoubleHolder", "boosterCoinPicker"};

// Entry n is the suffix for 1000 to the power n.
constexpr std::array<std::string_view, 17> kUnits{"",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad",
                                                  "ae", "af", "ag", "ah", "ai", "aj", "ak", "al"};

}  // namespace

Events& events() { return Global<Events>(); }

int money() { return Prefs::GetInt("money", kStartingMoney); }
void SetMoney(int value) { Prefs::Set("money", value); }
// Saturates, so that a gain never wraps a full purse round to a debt, nor a spend a debt round to riches.
void ChangeMoney(int amount) { SetMoney(SaturatingSum(money(), amount)); }

// Read within bounds too, so that a count stored out of range by an older build or an edited file shows as
// 0..5, and a life added to a stored -3 is not lost to the setter's clamp.
int lives() { return std::clamp(Prefs::GetInt("lives", kMaxLives), 0, kMaxLives); }

void SetLives(int value) {
  Prefs::Set("lives", std::clamp(value, 0, kMaxLives));
  events().LivesChanged.Raise(lives());
}

bool lifeLost() { return Prefs::GetBool("lifeLost"); }
void SetLifeLost(bool lost) { Prefs::SetBool("lifeLost", lost); }

bool movedOnceOnCurrentLevel() { return Prefs::GetBool("movedOnceOnCurrentLevel"); }
void SetMovedOnceOnCurrentLevel(bool moved) { Prefs::SetBool("movedOnceOnCurrentLevel", moved); }

// A window of less than nothing is no window.
int infiniteLives() { return std::max(Prefs::GetInt("infiniteLives"), 0); }

void SetInfiniteLives(int seconds) {
  if (seconds > 0) SetLifeLost(false);  // they cost nothing, and bought on a loss's screen they cover it
  Prefs::Set("infiniteLives", seconds);
  events().InfiniteLivesChanged.Raise(seconds);
}

bool vibrate() { return Prefs::GetBool("vibrate", true); }

void SetVibrate(bool on) {
  Haptics::SetEnabled(on);
  Prefs::SetBool("vibrate", on);
}

bool soundFx() { return Prefs::GetBool("SoundFx", true); }

void SetSoundFx(bool on) {
  SetListenerVolume(on ? 1 : 0);
  Prefs::SetBool("SoundFx", on);
}

void ApplySwitches() {
  Haptics::SetEnabled(vibrate());
  SetSoundFx(soundFx());
}

int boosterCount(BoosterType type) { return Prefs::GetInt(kBoosterKeys[static_cast<int>(type)]); }

void SetBoosterCount(BoosterType type, int count) {
  Prefs::Set(kBoosterKeys[static_cast<int>(type)], count);
  events().BoosterCountChanged.Raise(type);
}

// Saturates, as money does.
void ChangeBoosterCount(BoosterType type, int amount) {
  SetBoosterCount(type, SaturatingSum(boosterCount(type), amount));
}

std::string ShortMoney(double value) {
  if (value < 0) return "0";
  std::size_t unit = 0;
  for (; value >= 1000 && unit + 1 < kUnits.size(); ++unit) value /= 1000;
  std::string number = fmt::format("{:.1f}", std::round(value * 10) / 10);
  if (number.ends_with(".0")) number.resize(number.size() - 2);
  return number.append(kUnits[unit]);
}

}  // namespace tuppence::CurrentGame
