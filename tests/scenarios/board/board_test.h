#pragma once

#include "game/board/board.h"
#include "support/scenario_test.h"
#include "support/small_level.h"

namespace tuppence {

// Plays small levels as a player who has finished the tutorial and has every booster.
class BoardTest : public ScenarioTest {
 protected:
  void Play(const LevelData& level);

  // Words, each followed by a settle: a cell to tap, "CELL@HEIGHT" to press that coin, or a control to click.
  void Do(std::string_view script);
  // On the rim that faces the player, whatever may cover it.
  void PressCoin(const Coin& coin);

  // The position in one line: the main box, the holders, the bin, each pile that has coins, and the outcome:
  //   "box 3R | 2B - - x | 0: 5R 2B* fuse=2 | lost Ice"
  // A holder is "-" when empty and "x" when cased. A closed shutter is '#', an open one 'o', a padlock 'L'
  // and a held anchor 'C'.
  static std::string Position();

  static Board& board() { return *Board::Instance; }
};

}  // namespace tuppence
