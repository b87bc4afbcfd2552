#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/booster_type.h"
#include "game/levels/level_data.h"
#include "levels/dice.h"

namespace tuppence::fuzz {

using level_tools::Dice;

enum class Obstacle { Hidden, Rope, Glass, Ice, Tunnel, Shutter, Hammer, Key, Chain, Tnt };
inline constexpr int kObstacleCount = 10;

// The popups that can open during play.
enum class PlayPopup { Pause, Shop, Result, KeepPlaying, OutOfLives };
inline constexpr int kPlayPopupCount = 5;

// What one board puts together: an obstacle, and another obstacle, a booster or a popup.
struct Pairing {
  Obstacle obstacle = Obstacle::Hidden;
  std::optional<Obstacle> other;
  std::optional<BoosterType> booster;
  std::optional<PlayPopup> popup;

  std::string name() const;
};

// Every pair of obstacles, and each obstacle with each booster and each popup, once.
std::vector<Pairing> AllPairings();

// A small board on which the pairing's obstacles stand, with the coins for every box and no more.
LevelData MakeBoard(const Pairing& pairing, Dice& dice);

}  // namespace tuppence::fuzz
