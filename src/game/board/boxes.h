#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "game/board/cell.h"
#include "game/board/coin_box.h"

namespace tuppence {

// Where a box stands: the main one, or the one beside it while the double holder is on. Otherwise that one
// waits at the screen's left edge with the next colour.
enum class BoxSlot { Main, Second };

// The objective boxes, held in one place: the colours still to serve and, in each slot, the box's picture
// together with the pile that lists its coins, whose pictures stand in the box. The board changes them; the
// rest asks.
class Boxes {
 public:
  struct Place {
    Handle<CoinBox> box;
    Handle<Cell> cell;
  };

  // The main box's colour first, then the second or waiting box's.
  const std::vector<CoinColor>& colors() const { return colors_; }
  bool IsObjective(std::size_t place, CoinColor color) const {
    return place < colors_.size() && colors_[place] == color;
  }

  const Place& at(BoxSlot slot) const { return slot == BoxSlot::Main ? main_ : second_; }
  // None once the main box has the last colour.
  bool hasSecondBox() const { return static_cast<bool>(second_.box); }
  bool isAnyFull() const { return main_.cell->isFull() || second_.cell->isFull(); }
  // The main box's first.
  std::array<Handle<Cell>, 2> cells() const { return {main_.cell, second_.cell}; }

  // Served and struck off the colours, but not yet emptied.
  Handle<Cell> leaving() const { return leaving_; }
  bool isAwaited(Handle<Cell> cell) const { return std::ranges::count(awaited_, cell) > 0; }

 private:
  friend class Board;

  std::vector<CoinColor> colors_;
  Place main_;
  Place second_;
  Handle<Cell> leaving_;
  std::vector<Handle<Cell>> awaited_;  // one entry for each run that is flying into a box
};

}  // namespace tuppence
