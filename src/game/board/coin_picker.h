#pragma once

#include <span>
#include <vector>

#include "game/board/cell.h"

namespace tuppence {

class Tabletop;

// The coin picker's list while it is armed: the runs that it may take from inside their piles, which pulse
// with the bombs of their coins, while every other coin is dimmed. What a pick does is the board's.
class CoinPicker {
 public:
  bool isArmed() const { return armed_; }
  // What it may take.
  const std::vector<Handle<Coin>>& coins() const { return coins_; }
  bool Lists(const Coin& coin) const;

  // Lists what it may take of those colours.
  void Arm(const Tabletop& board, std::span<const CoinColor> colors);
  // The board goes on under the armed picker. Whether that has changed the list.
  bool Follow(const Tabletop& board, std::span<const CoinColor> colors);
  void Disarm(const Tabletop& board);
  void Pulse() const;
  // Ends the pulse.
  void ResetScale(const Tabletop& board);

 private:
  void List(const Tabletop& board, const Coins& pickable);

  bool armed_ = false;
  std::vector<Handle<Coin>> coins_;
  std::vector<Handle<SceneObject>> bombs_;  // of the coins listed
};

}  // namespace tuppence
