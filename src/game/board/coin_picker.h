#pragma once

#include <vector>

#include "game/board/cell.h"

namespace tuppence {

class Tabletop;

// The coin picker's list while it is armed: the coins that it may take from inside their piles, which pulse
// with their bombs, while every other coin is dimmed. Which coins those are, and what a pick does, are the
// board's rules.
class CoinPicker {
 public:
  bool isArmed() const { return armed_; }
  // What it may take.
  const std::vector<Handle<Coin>>& coins() const { return coins_; }
  bool Lists(const Coin& coin) const;

  void Arm(const Tabletop& board, const Coins& pickable);
  // The board goes on under the armed picker. Whether what it may take has changed.
  bool Follow(const Tabletop& board, const Coins& pickable);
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
