#pragma once

#include <array>

#include "game/levels/board_geometry.h"
#include "levels/runs.h"

namespace tuppence::level_tools {

// Between the numbers of two cells of which one stands straight in front of the other.
inline constexpr int kToPileInFront = 5;

// The cell at the same place on the other side of the board.
int MirrorOf(int cell);

// Five coins of a pile; layer 0 is the bottom.
struct Slot {
  int cell = 0;
  int layer = 0;

  auto operator<=>(const Slot&) const = default;
  CoinRef top() const { return {cell, (layer + 1) * kRunLength - 1}; }
};

// The height of each pile in layers, and what those heights let the player see.
struct Skyline {
  std::array<int, kCellCount> layers{};

  // The layers that lie on the slot.
  int DepthOf(Slot slot) const { return layers[slot.cell] - 1 - slot.layer; }
  // The pile in front leaves the slot, and a key or hammer on it, uncovered.
  bool Shows(Slot slot) const;
  // A counter can hang below the slot without covering the top of the pile in front.
  bool HasRoomBelow(Slot slot) const;
  // A tunnel lies at table height, and its own pile must not distract from it.
  bool ShowsTunnel(int cell) const;
  // Both ends are near the top, and the rope or chain does not sag across the top of another pile.
  bool ShowsLink(Slot a, Slot b) const;

 private:
  int LayersAt(int cell) const { return cell < kCellCount ? layers[cell] : 0; }
};

}  // namespace tuppence::level_tools
