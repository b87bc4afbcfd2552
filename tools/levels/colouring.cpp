#include "levels/colouring.h"

#include <algorithm>

namespace tuppence::level_tools {
namespace {

// Runs this close in the order belong to nearby boxes, so swapping them changes a level gently.
constexpr int kSwapReach = 10;
// The first colours are the easiest to tell apart; the rest come in only as more are needed.
constexpr int kPlainColors = 7;

std::vector<CoinColor> DrawObjectives(int boxes, int colors, Dice& dice) {
  std::vector<CoinColor> palette;
  for (int color = 0; color < std::clamp(colors + 1, kPlainColors, kCoinColorCount); ++color) {
    palette.push_back(static_cast<CoinColor>(color));
  }
  dice.Shuffle(palette);
  std::vector<CoinColor> objectives;
  for (int box = 0; box < boxes; ++box) objectives.push_back(palette[box % colors]);
  do {
    dice.Shuffle(objectives);
  } while (std::ranges::adjacent_find(objectives) != objectives.end());
  return objectives;
}

}  // namespace

Colouring::Colouring(Layout layout, int colors, Dice& dice)
    : level_(std::move(layout.level)), runs_(std::move(layout.runs)) {
  int coins = 0;
  for (const Run& run : runs_) coins += run.length;
  level_.objectives = DrawObjectives(coins / kBoxCapacity, colors, dice);

  // The two runs of a split layer share one colour until the first swaps part them.
  std::vector<int> waiting(kCellCount, -1);
  int painted = 0;
  for (int run = 0; run < std::ssize(runs_); ++run) {
    int& upperHalf = waiting[runs_[run].cell];
    if (runs_[run].bottom % kRunLength != 0) {
      upperHalf = run;
      continue;
    }
    const CoinColor color = level_.objectives[painted++ * kRunLength / kBoxCapacity];
    Paint(run, color);
    if (upperHalf >= 0) Paint(std::exchange(upperHalf, -1), color);
  }

  for (int a = 0; a < std::ssize(runs_); ++a) {
    for (int b = 0; b < std::ssize(runs_); ++b) {
      if (MustDiffer(runs_[a], runs_[b])) mustDiffer_.emplace_back(a, b);
    }
  }
}

// True for at most one order of the two.
bool Colouring::MustDiffer(const Run& a, const Run& b) const {
  if (a.inTunnel != b.inTunnel) return a.inTunnel && a.cell == b.cell && a.bottom == 0 && b.bottom == 0;
  if (a.cell == b.cell && a.end() == b.bottom) return true;
  if (a.inTunnel) return false;
  const auto isHidden = [this](const Run& run) {
    return level_.piles[run.cell].coins[run.bottom].type == CoinType::Hidden;
  };
  if (a.cell == b.cell) return a.bottom < b.bottom && isHidden(a) && isHidden(b);
  return std::ranges::count(level_.connections, CoinPair{a.top(), b.top()}) > 0;
}

int Colouring::CountClashes() const {
  return static_cast<int>(std::ranges::count_if(
      mustDiffer_, [this](const auto& pair) { return ColorOf(pair.first) == ColorOf(pair.second); }));
}

Colouring::Swap Colouring::PickSwap(Dice& dice) const {
  const int count = static_cast<int>(runs_.size());
  const int first = dice.Below(count);
  // Short runs are few, so they must look farther for a partner.
  const int reach = runs_[first].length == kRunLength ? kSwapReach : count;
  std::vector<int> partners;
  for (int run = std::max(0, first - reach); run < std::min(count, first + reach + 1); ++run) {
    if (runs_[run].length == runs_[first].length && ColorOf(run) != ColorOf(first)) partners.push_back(run);
  }
  return {first, partners.empty() ? first : dice.Pick(partners)};
}

void Colouring::Apply(Swap swap) {
  const CoinColor first = ColorOf(swap.first);
  Paint(swap.first, ColorOf(swap.second));
  Paint(swap.second, first);
}

CoinColor Colouring::ColorOf(int run) const {
  const PileData& pile = level_.piles[runs_[run].cell];
  return runs_[run].inTunnel ? pile.tunnel[runs_[run].bottom] : pile.coins[runs_[run].bottom].color;
}

void Colouring::Paint(int run, CoinColor color) {
  PileData& pile = level_.piles[runs_[run].cell];
  for (int i = runs_[run].bottom; i < runs_[run].end(); ++i) {
    (runs_[run].inTunnel ? pile.tunnel[i] : pile.coins[i].color) = color;
  }
}

}  // namespace tuppence::level_tools
