#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/foundation/booster_type.h"

// The player's state. It lives in the stored preferences alone, so every read and write goes there.
namespace tuppence::CurrentGame {

inline constexpr int kMaxLives = 5;

// Raised by the setters after storing, whether or not the value differs, for the widgets that show it.
struct Events {
  Event<int> LivesChanged;
  Event<int> InfiniteLivesChanged;
  Event<BoosterType> BoosterCountChanged;
};
Events& events();

int money();
void SetMoney(int value);
// A negative amount spends; whether the player can afford it is the caller's question. Never wraps around.
void ChangeMoney(int amount);

int lives();
// Clamps to 0..kMaxLives.
void SetLives(int value);

// A loss that is not settled yet costs a life when the next level starts.
bool lifeLost();
void SetLifeLost(bool lost);

bool movedOnceOnCurrentLevel();
void SetMovedOnceOnCurrentLevel(bool moved);

// The length of the infinite-lives window in seconds; 0 without one. A window settles a loss not yet charged.
int infiniteLives();
void SetInfiniteLives(int seconds);

bool vibrate();
void SetVibrate(bool on);
bool soundFx();
void SetSoundFx(bool on);
// Brings the devices in line with the two stored switches.
void ApplySwitches();

int boosterCount(BoosterType type);
void SetBoosterCount(BoosterType type, int count);
void ChangeBoosterCount(BoosterType type, int amount);

// 999, 1.5K, 2M, ...
std::string ShortMoney(double value);

}  // namespace tuppence::CurrentGame
