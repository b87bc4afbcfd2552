#include "levels/skyline.h"

#include <algorithm>

namespace tuppence::level_tools {
namespace {

constexpr int kToLowerRight = 3;  // in cell numbers
// A pile this many layers high just leaves the foot of the one behind it in view.
constexpr int kLowPile = 2;

}  // namespace

int MirrorOf(int cell) { return cell + (kColumnCount - 1) / 2 - ColumnOf(cell); }

bool Skyline::Shows(Slot slot) const { return LayersAt(slot.cell + kToPileInFront) <= slot.layer + kLowPile; }

bool Skyline::HasRoomBelow(Slot slot) const { return Shows({slot.cell, slot.layer - 1}); }

bool Skyline::ShowsTunnel(int cell) const { return layers[cell] <= kLowPile && Shows({cell, 0}); }

bool Skyline::ShowsLink(Slot a, Slot b) const {
  if (DepthOf(a) > 1 || DepthOf(b) > 1 || !Shows(a) || !Shows(b)) return false;
  if (RowOf(a.cell) != RowOf(b.cell)) return true;
  return LayersAt(std::min(a.cell, b.cell) + kToLowerRight) <= std::min(a.layer, b.layer);
}

}  // namespace tuppence::level_tools
