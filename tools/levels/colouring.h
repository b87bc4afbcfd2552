#pragma once

#include <utility>

#include "levels/layout.h"

namespace tuppence::level_tools {

// The colours of a layout's runs. Swaps are between runs of one length, so the coins always fill the boxes
// exactly.
class Colouring {
 public:
  using Swap = std::pair<int, int>;

  // Draws the objectives, and colours the runs so that taking them in order fills one box after another.
  Colouring(Layout layout, int colors, Dice& dice);

  const LevelData& level() const { return level_; }

  Swap PickSwap(Dice& dice) const;
  // Applying a swap again takes it back.
  void Apply(Swap swap);

  // Pairs of runs that have one colour and must not: those that touch, are roped, or hide in one pile.
  int CountClashes() const;

 private:
  CoinColor ColorOf(int run) const;
  void Paint(int run, CoinColor color);
  bool MustDiffer(const Run& a, const Run& b) const;

  LevelData level_;
  std::vector<Run> runs_;
  std::vector<std::pair<int, int>> mustDiffer_;
};

}  // namespace tuppence::level_tools
