#pragma once

#include <map>
#include <string>

#include "fuzz/rig.h"

namespace tuppence::fuzz {

// Does whatever a person and a device can do to the game or the editor, mostly without waiting for the last
// thing to end. Chance alone would never win, so now and then it plays a level properly.
class RandomPlayer {
 public:
  // What it has come across, and how often.
  using Sightings = std::map<std::string, int>;

  // The editor's folder is expected to hold these; between them they have every obstacle.
  static constexpr int kEditorLevels[] = {1, 11, 25, 55, 80, 101, 126, 150, 175, 199};

  RandomPlayer(Rig& game, Dice& dice, Sightings& sightings)
      : game_(game), dice_(dice), sightings_(sightings) {}

  void Act();

 private:
  Vec2 AnyPoint();
  void NoteSightings();

  void Idle();
  void TapPiles();
  void ClickControl();
  void ClickTwoControls();
  void Drag();
  void Fumble();
  void UseKeyboard();
  void GoAway();
  void Resize();
  void Relaunch();
  void Return();
  void PlayProperly();
  void LoadLevel();
  void ChooseCoinType();

  Rig& game_;
  Dice& dice_;
  Sightings& sightings_;
  std::vector<std::string> inSight_;
};

}  // namespace tuppence::fuzz
