#pragma once

#include <vector>

#include "game/board/buffer_cell.h"

namespace tuppence {

// The row of holders. A GridLayoutGroup on the same object places them.
class BufferBoard : public Component {
 public:
  // Makes a holder and inserts it.
  BufferCell& CreateHolder();
  // Before the first blocked holder, or else at the end.
  void InsertCell(BufferCell& cell);
  // Closes the row up so that extra holders fit on the screen.
  void MakeRoom();

  BufferCell* GetFirstBlockedCell() const;
  // The first holder that has begun the coin's colour and has room, or else the first free one.
  BufferCell* GetFirstApplicableBufferCell(const Coin& coin) const;

  std::vector<Handle<BufferCell>> cells;  // from left to right
  Handle<BufferCell> trashCan;
};

// How holders and the bin lie.
inline Quat HolderRotation() { return Euler(-90, 0, 0); }

}  // namespace tuppence
